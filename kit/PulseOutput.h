#pragma once
// The way out to the speakers: one playback stream on the desktop's sound server through
// libpulse's simple API (PulseAudio, and PipeWire's PulseAudio service). The library is loaded
// when the stream opens, on the sound's own thread once the first frame is on screen, so the
// program's start-up neither loads nor links it; where it is missing the game is silent.
//
// The stream asks for a short buffer (about 20 ms), so a sound starts within a few milliseconds
// of its moment. Write blocks until the server has room, which paces the mixing thread.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zebrovanta {

class PulseOutput {
public:
    static constexpr int kRate = 44100;               // mono, 16-bit, as the sounds are made
    static constexpr std::size_t kBlockFrames = 256;  // what the mixer makes at a time, ~6 ms

    PulseOutput() = default;
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Connects to the sound server; false with the reason where no sound can play.
    bool Open(std::string& why);
    // Plays the samples after those written before; false with the reason once the stream fails.
    bool Write(const std::int16_t* samples, std::size_t count, std::string& why);

private:
    void* library_ = nullptr;
    void* stream_ = nullptr;
    // The library's functions, found when it is loaded.
    void* write_ = nullptr;
    void* free_ = nullptr;
    void* error_ = nullptr;
};

}  // namespace zebrovanta
