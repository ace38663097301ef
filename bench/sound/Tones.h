#pragma once
// The sounds every path plays, made here so all of them play the same samples: 44.1 kHz mono
// 16-bit, as the game's own sounds.
//
// The click is a 1 kHz burst at -6 dBFS that starts at full strength (sine phase 0), so its
// second sample is already 2337, above the detection threshold: the onset found in the recording
// is at most one sample (23 us) after the true start. The hum is a 500 Hz tone at -46 dBFS, far
// under the threshold, so the click stands out of it, and it never stays near zero for more
// than one sample, so a dropout in it shows as a run of silence.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zebrovanta::bench {

constexpr int kRate = 44100;
constexpr int kClickFrames = kRate / 50;  // 20 ms
constexpr double kClickPeak = 16422.0;    // -6 dBFS
constexpr double kHumPeak = 164.0;        // -46 dBFS
// A whole number of the hum's cycles in a second, so a one-second hum loops without a seam.
constexpr double kHumHz = 500.0;

inline std::vector<std::int16_t> Click() {
    std::vector<std::int16_t> out(kClickFrames);
    constexpr int kFade = kRate / 1000;  // a 1 ms fade at the end only; the start is the mark
    for (int i = 0; i < kClickFrames; ++i) {
        const double fade = std::min(1.0, double(kClickFrames - i) / kFade);
        out[i] = static_cast<std::int16_t>(
            std::lround(kClickPeak * fade * std::sin(2 * std::numbers::pi * 1000.0 * i / kRate)));
    }
    return out;
}

inline std::vector<std::int16_t> Hum(int seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds) * kRate);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(kHumPeak * std::sin(2 * std::numbers::pi * kHumHz * double(i) / kRate)));
    return out;
}

// A WAV file's bytes (for the paths that load sounds from files).
inline std::vector<char> Wav(const std::vector<std::int16_t>& samples) {
    std::vector<char> out;
    auto put = [&](std::uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) out.push_back(static_cast<char>((value >> (8 * b)) & 0xff));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put(36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(data, 4);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace zebrovanta::bench
