// Plays clicks through one audio path and prints the moment of each request on the monotonic
// clock, for measure-audio-paths.sh to find in the sink's recording.
// Usage: audio_path_bench <path module .so> [setting] [clicks per series]
//
// The path's module is loaded with dlopen after the program is up, as the game loads libpulse
// after its first frame; this program links Qt Core and Gui as the game does, so the load time
// is what the path adds to them. Then, on the main thread's event loop:
//   one click after opening (series "first"), then clicks ~350 ms apart from rest (series
//   "rest"), then the same while a quiet hum plays (series "playing").
// The gaps vary by up to 20 ms so the requests do not fall in step with the server's periods.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "AudioPath.h"

namespace {

std::int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double MsSince(std::int64_t start) { return double(NowNs() - start) / 1e6; }

// Runs the event loop (the Qt path's sound effects live on it) until `until`.
void WaitUntil(std::int64_t until) {
    for (;;) {
        const std::int64_t left = until - NowNs();
        if (left <= 0) return;
        QEventLoop loop;
        QTimer::singleShot(int(left / 1'000'000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // The timer's last millisecond is spun off here, so the request lands on its moment.
        if (until - NowNs() < 2'000'000) {
            while (NowNs() < until) {}
            return;
        }
    }
}

void Series(zebrovanta::bench::AudioPath& path, const char* name, int clicks, unsigned& seed) {
    for (int i = 0; i < clicks; ++i) {
        seed = seed * 1664525u + 1013904223u;
        WaitUntil(NowNs() + 340'000'000 + std::int64_t(seed >> 8) % 20'000'000);
        const std::int64_t at = NowNs();
        path.Click();
        std::printf("request %s %lld\n", name, static_cast<long long>(at));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <path module .so> [setting] [clicks per series]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const std::string setting = argc > 2 ? argv[2] : "";
    const int clicks = argc > 3 ? std::atoi(argv[3]) : 30;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Loading: the module with the libraries it links, then what the path loads itself before
    // opening (libpulse for the game's way); making the path object (its sounds) is not counted.
    std::int64_t start = NowNs();
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::printf("failed %s\n", dlerror());
        return 1;
    }
    const double moduleMs = MsSince(start);
    auto make = reinterpret_cast<zebrovanta::bench::AudioPath* (*)()>(dlsym(module, "MakeAudioPath"));
    std::unique_ptr<zebrovanta::bench::AudioPath> path(make());
    start = NowNs();
    path->Load();
    const double ownMs = MsSince(start);
    std::printf("load_ms %.2f\n", moduleMs + ownMs);
    std::printf("note loading: the module and its libraries %.2f ms, the path's own dlopen %.2f ms\n",
                moduleMs, ownMs);

    start = NowNs();
    std::string why;
    if (!path->Open(setting, why)) {
        std::printf("failed %s\n", why.c_str());
        return 1;
    }
    std::printf("open_ms %.2f\n", MsSince(start));
    std::printf("describe %s\n", path->Describe().c_str());

    unsigned seed = 12345;
    WaitUntil(NowNs() + 500'000'000);
    Series(*path, "first", 1, seed);
    Series(*path, "rest", clicks, seed);
    WaitUntil(NowNs() + 400'000'000);
    std::printf("hum start %lld\n", static_cast<long long>(NowNs()));
    path->StartHum();
    WaitUntil(NowNs() + 300'000'000);
    Series(*path, "playing", clicks, seed);
    WaitUntil(NowNs() + 300'000'000);
    std::printf("hum stop %lld\n", static_cast<long long>(NowNs()));
    path->StopHum();
    WaitUntil(NowNs() + 300'000'000);
    path.reset();
    std::printf("done\n");
    return 0;
}
