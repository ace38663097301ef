#include "SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zebrovanta {

namespace {

constexpr std::int32_t kFullScale = 32767;
// Per sample, the limiter's gain climbs back toward 1 by this share of the way: about 50 ms.
constexpr double kRelease = 1.0 / 2000.0;
// Per sample, a loop's gain moves this far toward its target: a 0.25 s cross-fade.
constexpr double kLoopFadeStep = 1.0 / 11025.0;

}  // namespace

void SoundMixer::Add(std::span<const std::int16_t> samples) {
    if (!samples.empty()) voices_.push_back({samples, 0});
}

void SoundMixer::SetLoop(std::span<const std::int16_t> samples) {
    if (!loops_.empty() && loops_.back().samples.data() == samples.data() &&
        loops_.back().samples.size() == samples.size() && loops_.back().target == 1.0)
        return;  // already the loop playing: it goes on where it is
    for (Loop& loop : loops_) loop.target = 0.0;
    if (samples.empty()) return;
    // From silence the loop starts at once; over another it fades in.
    loops_.push_back({samples, 0, loops_.empty() ? 1.0 : 0.0, 1.0});
}

void SoundMixer::Mix(std::span<std::int16_t> out) {
    sum_.assign(out.size(), 0);
    for (Loop& loop : loops_) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (loop.gain != loop.target)
                loop.gain = loop.target > loop.gain
                                ? std::min(loop.target, loop.gain + kLoopFadeStep)
                                : std::max(loop.target, loop.gain - kLoopFadeStep);
            const std::int16_t sample = loop.samples[loop.next];
            sum_[i] += loop.gain == 1.0
                           ? sample
                           : static_cast<std::int32_t>(std::lround(sample * loop.gain));
            if (++loop.next == loop.samples.size()) loop.next = 0;  // round again, no seam
        }
    }
    std::erase_if(loops_, [](const Loop& loop) { return loop.target == 0.0 && loop.gain == 0.0; });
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
