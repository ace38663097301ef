#pragma once
// The sounds playing at once, mixed into one stream of 16-bit mono samples. Every sound is made
// with its peak at -6 dBFS, so two together never clip; three or more could, and a limiter takes
// the whole mix down just enough, rising back slowly, rather than letting a sample clip.
// Under the sounds one loop of music plays round and round, its end joined to its start without
// a seam; a new loop takes over from the one playing with a short cross-fade.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zebrovanta {

class SoundMixer {
public:
    // Starts a sound; its samples must live as long as the mixer plays it.
    void Add(std::span<const std::int16_t> samples);
    // Plays `samples` round and round under the sounds, from their start; empty: no loop. The
    // loop playing, if another, fades out as this one fades in. Its samples must live as long
    // as the mixer plays them.
    void SetLoop(std::span<const std::int16_t> samples);
    // Stops every sound and the loop at once.
    void Clear() {
        voices_.clear();
        loops_.clear();
    }
    bool Playing() const { return !voices_.empty() || !loops_.empty(); }

    // The next out.size() samples of the mix (silence where nothing plays); sounds that have
    // ended are dropped.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t next = 0;
    };
    struct Loop {
        std::span<const std::int16_t> samples;
        std::size_t next = 0;
        double gain = 1.0;
        double target = 1.0;  // the gain it fades toward: 0 for a loop taken over
    };
    std::vector<Voice> voices_;
    std::vector<Loop> loops_;  // the current loop last, those fading out before it
    std::vector<std::int32_t> sum_;
    double gain_ = 1.0;  // the limiter's gain, 1 when the mix fits
};

}  // namespace zebrovanta
