#pragma once
// The sounds playing at once, mixed into one stream of 16-bit mono samples. Every sound is made
// with its peak at -6 dBFS, so two together never clip; three or more could, and a limiter takes
// the whole mix down just enough, rising back slowly, rather than letting a sample clip.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zebrovanta {

class SoundMixer {
public:
    // Starts a sound; its samples must live as long as the mixer plays it.
    void Add(std::span<const std::int16_t> samples);
    // Stops every sound.
    void Clear() { voices_.clear(); }
    bool Playing() const { return !voices_.empty(); }

    // The next out.size() samples of the mix (silence where nothing plays); sounds that have
    // ended are dropped.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t next = 0;
    };
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
    double gain_ = 1.0;  // the limiter's gain, 1 when the mix fits
};

}  // namespace zebrovanta
