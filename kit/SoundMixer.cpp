#include "SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zebrovanta {

namespace {

constexpr std::int32_t kFullScale = 32767;
// Per sample, the limiter's gain climbs back toward 1 by this share of the way: about 50 ms.
constexpr double kRelease = 1.0 / 2000.0;

}  // namespace

void SoundMixer::Add(std::span<const std::int16_t> samples) {
    if (!samples.empty()) voices_.push_back({samples, 0});
}

void SoundMixer::Mix(std::span<std::int16_t> out) {
    sum_.assign(out.size(), 0);
    for (Voice& voice : voices_) {
        const std::size_t count = std::min(out.size(), voice.samples.size() - voice.next);
        for (std::size_t i = 0; i < count; ++i) sum_[i] += voice.samples[voice.next + i];
        voice.next += count;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.next == voice.samples.size(); });

    // The gain drops at once to what the loudest sample of this block allows, so no sample
    // clips, and recovers gently afterwards, never above what the block allows.
    std::int32_t peak = 0;
    for (std::int32_t s : sum_) peak = std::max(peak, std::abs(s));
    const double allowed = peak > kFullScale ? static_cast<double>(kFullScale) / peak : 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        gain_ = std::min(gain_, allowed);
        out[i] = static_cast<std::int16_t>(std::lround(sum_[i] * gain_));
        gain_ += (1.0 - gain_) * kRelease;
    }
}

}  // namespace zebrovanta
