// Finds each click of one audio_path_bench run in the sink monitor's recording and prints the
// path's row of delays.
// Usage: audio_delays <samples file> <arrivals file> <bench output> <path name> [line|arrival]
//   AUDIO_DELAYS_DETAIL=1 prints each request's figures on standard error.
//
// The recording is laid on the monotonic clock by its arrivals: samples come at a steady 44.1
// kHz on that same clock (the null sink keeps time by it), so sample i reached the reader no
// earlier than offset + i / rate, where offset is the smallest (arrival - samples so far / rate)
// over the reads within half a second of it: the earliest delivery seen nearby. The window is
// local so that a loss in parec's stream would only shift the recording there. How far each
// read came after that line is printed (lag): the recording's time of a sample is at most
// that much early. The other bound is the arrival of the read that carried the sample, which is
// at most that much late: "arrival" prints the delays by it instead.
//
// A click's delay is the time of the first sample louder than the threshold after its request,
// minus the request's time. No such sample within 250 ms (before the next request) is a drop.
// While the hum plays, a run of near-silent samples in it is a dropout of the stream; so is one
// inside a click, from its onset to its last millisecond (a gap inside a sound).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;
constexpr int kThreshold = 1000;      // -30 dBFS: the click's second sample is 2337
constexpr int kHumPresent = 40;       // the hum is about 164 (116 panned to stereo and back)
constexpr int kNearSilent = 4;
constexpr int kDropoutSamples = 8;    // the hum is near zero for one sample at a time
constexpr int kClickBody = 44100 / 50 - 44100 / 1000;  // the click's 20 ms less its 1 ms fade

// The runs of at least kDropoutSamples near-silent samples among samples[from, to) that the
// sound comes back after: a sound that ends early (a click whose first samples the server
// dropped ends before its 20 ms) is not broken up. `each` is told the sample where each starts.
int Gaps(const std::vector<std::int16_t>& samples, std::int64_t from, std::int64_t to,
         int* longest = nullptr, const std::function<void(std::int64_t)>& each = {}) {
    int gaps = 0;
    int quiet = 0;
    for (std::int64_t i = std::max<std::int64_t>(0, from);
         i < std::min<std::int64_t>(to, std::int64_t(samples.size())); ++i) {
        if (std::abs(int(samples[std::size_t(i)])) < kNearSilent) {
            ++quiet;
            continue;
        }
        if (quiet >= kDropoutSamples) {
            ++gaps;
            if (longest != nullptr) *longest = std::max(*longest, quiet);
            if (each) each(i - quiet);
        }
        quiet = 0;
    }
    return gaps;
}

struct Arrival {
    double samples;
    double ns;
};

struct Request {
    std::string series;
    double ns;
};

double Median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

class Clock {
public:
    explicit Clock(std::vector<Arrival> arrivals) : arrivals_(std::move(arrivals)) {
        // Range minima of each read's line offset, for the half-second windows.
        std::vector<double> level;
        for (const Arrival& a : arrivals_) level.push_back(a.ns - a.samples * 1e9 / kRate);
        minima_.push_back(std::move(level));
        for (std::size_t width = 2; width <= arrivals_.size(); width *= 2) {
            const std::vector<double>& below = minima_.back();
            std::vector<double> next(arrivals_.size() - width + 1);
            for (std::size_t i = 0; i < next.size(); ++i)
                next[i] = std::min(below[i], below[i + width / 2]);
            minima_.push_back(std::move(next));
        }
    }
    // The earliest-delivery line near sample i: its time zero, in ns.
    double Offset(double sample) const {
        const auto first = std::lower_bound(
            arrivals_.begin(), arrivals_.end(), sample - kRate / 2,
            [](const Arrival& a, double s) { return a.samples < s; });
        const auto last = std::upper_bound(
            arrivals_.begin(), arrivals_.end(), sample + kRate / 2,
            [](double s, const Arrival& a) { return s < a.samples; });
        if (first >= last) return std::numeric_limits<double>::infinity();
        const auto from = std::size_t(first - arrivals_.begin());
        const auto count = std::size_t(last - first);
        std::size_t level = 0;
        while ((std::size_t(2) << level) <= count) ++level;
        return std::min(minima_[level][from], minima_[level][from + count - (std::size_t(1) << level)]);
    }
    double TimeOf(double sample) const { return Offset(sample) + sample * 1e9 / kRate; }
    // When the read that carried sample i arrived.
    double ArrivalOf(double sample) const {
        const auto read = std::upper_bound(
            arrivals_.begin(), arrivals_.end(), sample,
            [](double s, const Arrival& a) { return s < a.samples; });
        return read == arrivals_.end() ? std::nan("") : read->ns;
    }
    // The sample at the moment ns (found by settling the local offset).
    double SampleAt(double ns) const {
        double sample = (ns - arrivals_.front().ns) * kRate / 1e9 + arrivals_.front().samples;
        for (int i = 0; i < 3; ++i) sample = (ns - Offset(sample)) * kRate / 1e9;
        return sample;
    }
    // How late each read between two moments came after the line, in ms.
    std::vector<double> Lags(double fromNs, double toNs) const {
        std::vector<double> out;
        for (const Arrival& a : arrivals_)
            if (a.ns >= fromNs && a.ns <= toNs)
                out.push_back((a.ns - TimeOf(a.samples)) / 1e6);
        return out;
    }

private:
    std::vector<Arrival> arrivals_;
    std::vector<std::vector<double>> minima_;  // minima_[k][i]: over reads i .. i + 2^k - 1
};

std::string Figures(const std::vector<double>& delays) {
    if (delays.empty()) return "- | - | -";
    char text[96];
    std::snprintf(text, sizeof text, "%.1f | %.1f | %.1f", Median(delays),
                  *std::min_element(delays.begin(), delays.end()),
                  *std::max_element(delays.begin(), delays.end()));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s <samples> <arrivals> <bench output> <path name> [line|arrival]\n",
                     argv[0]);
        return 2;
    }
    const bool byArrival = argc == 6 && std::string(argv[5]) == "arrival";
    const bool detail = std::getenv("AUDIO_DELAYS_DETAIL") != nullptr;
    std::vector<std::int16_t> samples;
    {
        std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
        samples.resize(std::size_t(in.tellg()) / 2);
        in.seekg(0);
        in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    }
    std::vector<Arrival> arrivals;
    {
        std::ifstream in(argv[2]);
        Arrival a{};
        // The first line is parec's start, before any sample.
        while (in >> a.samples >> a.ns)
            if (a.samples > 0) arrivals.push_back(a);
    }
    std::vector<Request> requests;
    double humStart = 0;
    double humStop = 0;
    std::string load = "-";
    std::string open = "-";
    std::string failed;
    {
        std::ifstream in(argv[3]);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "request") {
                Request r;
                words >> r.series >> r.ns;
                requests.push_back(r);
            } else if (key == "hum") {
                std::string which;
                double ns = 0;
                words >> which >> ns;
                (which == "start" ? humStart : humStop) = ns;
            } else if (key == "load_ms") {
                words >> load;
            } else if (key == "open_ms") {
                words >> open;
            } else if (key == "failed") {
                std::getline(words, failed);
            }
        }
    }
    const char* name = argv[4];
    if (requests.empty() || arrivals.empty()) {
        std::printf("| %s | %s | %s | - | did not play%s | | | | | | | | | | |\n", name, load.c_str(),
                    open.c_str(), failed.c_str());
        return 0;
    }
    const Clock clock(arrivals);

    std::vector<double> first;
    std::vector<double> rest;
    std::vector<double> playing;
    int dropsRest = 0;
    int dropsPlaying = 0;
    int clickGaps = 0;
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const Request& r = requests[k];
        double until = r.ns + 250e6;
        if (k + 1 < requests.size()) until = std::min(until, requests[k + 1].ns);
        const auto from = std::max<std::int64_t>(0, std::llround(clock.SampleAt(r.ns - 5e6)));
        const auto to = std::min<std::int64_t>(std::int64_t(samples.size()),
                                               std::llround(clock.SampleAt(until)));
        double delay = std::nan("");
        for (std::int64_t i = from; i < to; ++i)
            if (std::abs(int(samples[std::size_t(i)])) > kThreshold) {
                const double line = (clock.TimeOf(double(i)) - r.ns) / 1e6;
                const double arrival = (clock.ArrivalOf(double(i)) - r.ns) / 1e6;
                delay = byArrival ? arrival : line;
                const int gaps = Gaps(samples, i, i + kClickBody);
                clickGaps += gaps;
                if (gaps > 0 && detail)
                    std::fprintf(stderr, "%s %s %zu: %d gap(s) inside the click\n", argv[4],
                                 r.series.c_str(), k, gaps);
                if (detail)
                    std::fprintf(stderr, "%s %s %zu: %.2f ms by the line, %.2f by arrival\n",
                                 argv[4], r.series.c_str(), k, line, arrival);
                break;
            }
        const bool dropped = std::isnan(delay);
        if (dropped && detail) {
            // Late rather than lost? The next loud sample, wherever it is.
            std::int64_t i = to;
            while (i < std::int64_t(samples.size()) &&
                   std::abs(int(samples[std::size_t(i)])) <= kThreshold)
                ++i;
            std::fprintf(stderr, "%s %s %zu: nothing within the window; next loud sample %.1f ms after\n",
                         argv[4], r.series.c_str(), k,
                         i < std::int64_t(samples.size()) ? (clock.TimeOf(double(i)) - r.ns) / 1e6
                                                          : -1.0);
        }
        std::vector<double>& delays = r.series == "first" ? first
                                      : r.series == "rest" ? rest
                                                           : playing;
        if (!dropped)
            delays.push_back(delay);
        else if (r.series == "rest")
            ++dropsRest;
        else if (r.series == "playing")
            ++dropsPlaying;
    }

    // Dropouts in the hum, from its first sound to 5 ms before the request that stops it (a stop
    // can take effect at once, and the recording's time is up to a few ms early).
    int dropouts = 0;
    int longestDropout = 0;  // samples
    if (humStart > 0 && humStop > humStart) {
        auto i = std::max<std::int64_t>(0, std::llround(clock.SampleAt(humStart)));
        const auto end = std::min<std::int64_t>(std::int64_t(samples.size()),
                                                std::llround(clock.SampleAt(humStop - 5e6)));
        while (i < end && std::abs(int(samples[std::size_t(i)])) < kHumPresent) ++i;
        dropouts = Gaps(samples, i, end, &longestDropout, [&](std::int64_t at) {
            if (detail)
                std::fprintf(stderr, "%s hum dropout at %.1f ms after the hum's request\n", argv[4],
                             (clock.TimeOf(double(at)) - humStart) / 1e6);
        });
    }
    const std::vector<double> lags = clock.Lags(requests.front().ns, requests.back().ns);
    char firstText[32] = "drop";
    if (!first.empty()) std::snprintf(firstText, sizeof firstText, "%.1f", first.front());
    char total[32] = "-";
    if (load != "-" && open != "-")
        std::snprintf(total, sizeof total, "%.1f", std::atof(load.c_str()) + std::atof(open.c_str()));
    char dropoutText[48] = "0";
    if (dropouts > 0)
        std::snprintf(dropoutText, sizeof dropoutText, "%d (longest %.1f ms)", dropouts,
                      longestDropout * 1000.0 / kRate);
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %d/%zu | %d/%zu | %s | %d | %.2f/%.2f |\n",
                name, load.c_str(), open.c_str(), total, firstText, Figures(rest).c_str(),
                Figures(playing).c_str(), dropsRest, rest.size() + std::size_t(dropsRest),
                dropsPlaying, playing.size() + std::size_t(dropsPlaying), dropoutText, clickGaps,
                Median(lags), Quantile(lags, 0.99));
    return 0;
}
