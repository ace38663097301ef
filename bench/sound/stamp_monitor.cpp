// Reads the sink monitor's samples from parec on standard input, keeps them in a file, and
// notes when each read arrived on the monotonic clock (the clock the bench stamps its requests
// with), so the recording can be laid on that clock afterwards.
// Usage: parec --raw ... | stamp_monitor <samples file> <arrivals file>
// Each line of the arrivals file: the number of samples read so far, then the moment in ns; the
// first line is 0 and the moment this program started, just before parec.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: parec --raw ... | %s <samples file> <arrivals file>\n", argv[0]);
        return 2;
    }
    std::FILE* samples = std::fopen(argv[1], "wb");
    std::FILE* arrivals = std::fopen(argv[2], "w");
    if (samples == nullptr || arrivals == nullptr) {
        std::perror("stamp_monitor");
        return 1;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    std::fprintf(arrivals, "0 %lld\n",
                 static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec);
    char buffer[4096];
    std::uint64_t bytes = 0;
    ssize_t got = 0;
    while ((got = read(STDIN_FILENO, buffer, sizeof buffer)) > 0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fwrite(buffer, 1, std::size_t(got), samples);
        bytes += std::uint64_t(got);
        std::fprintf(arrivals, "%llu %lld\n", static_cast<unsigned long long>(bytes / 2),
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    }
    std::fclose(samples);
    std::fclose(arrivals);
    return 0;
}
