#pragma once
// The way out to the speakers: one playback stream on the desktop's sound server through
// libpulse's asynchronous API (PulseAudio, and PipeWire's PulseAudio service). The library is
// loaded when the output starts, on the sound's own path once the first frame is on screen, so
// the program's start-up neither loads nor links it; where it is missing the game is silent.
//
// libpulse runs the stream on a thread of its own (its threaded main loop), which asks `fill`
// for samples whenever the server wants more and writes them without waiting: nothing here
// ever waits on the server, so a frozen or vanished server cannot hold the caller, and the
// thread ends at once when the output is destroyed. Connecting is asynchronous too; the
// outcome, and a later loss of the server, come through `changed` on that thread.
//
// The stream keeps a lead of samples written ahead at the server (`leadFrames`, 35 ms): a
// sound from rest is written at once (Nudge) and starts within a millisecond or two, one over a
// playing sound waits behind the lead (about 20 ms). The lead is what a busy machine may delay
// the feeding by without a gap in the sound; the thread also asks for real-time scheduling
// where that is granted (root, a raised RLIMIT_RTPRIO), so it is not the one that comes late.
// The stream says who plays: the game's name, id and icon and the media role "game", for the
// desktop's sound settings.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace zebrovanta {

class PulseOutput {
public:
    static constexpr int kRate = 44100;               // mono, 16-bit, as the sounds are made
    static constexpr std::size_t kBlockFrames = 256;  // what the mixer makes at a time, ~6 ms
    // How far ahead of the server's playing the samples are written, by default: with two busy
    // loops on two cores, 23 ms left gaps in the sound and 46 ms delayed a sound over a
    // playing one by 26-28 ms (bench/sound, LOAD=2).
    static constexpr std::size_t kLeadFrames = 1536;  // 35 ms

    // Fills the span with the next samples and returns how many it filled: fewer than asked (0
    // at rest) lets the stream run dry until Nudge. Called on the output's thread.
    using Fill = std::function<std::size_t(std::span<std::int16_t>)>;
    // The stream is playing (true) or no sound can play (false, with the reason). Called on the
    // output's thread.
    using Changed = std::function<void(bool playing, const std::string& why)>;

    struct Settings {
        std::size_t leadFrames = kLeadFrames;
        bool realTime = true;  // ask for real-time scheduling of the output's thread
    };

    PulseOutput(Fill fill, Changed changed, Settings settings);
    PulseOutput(Fill fill, Changed changed)
        : PulseOutput(std::move(fill), std::move(changed), {}) {}
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Loads libpulse, starts the output's thread and begins connecting; false with the reason
    // where libpulse is missing (then nothing else does anything). Never waits on the server.
    bool Start(std::string& why);
    // Drops the stream, if any, and connects afresh. Any thread; never waits.
    void Reconnect();
    // Samples are waiting: write them now rather than at the server's next request (a stream
    // run dry makes none). Any thread; never waits.
    void Nudge();
    // Whether the output's thread runs with real-time scheduling (known once playing).
    bool RealTime() const { return realTime_; }

private:
    struct Loop;
    Fill fill_;
    Changed changed_;
    Settings settings_;
    std::atomic<bool> realTime_ = false;
    std::unique_ptr<Loop> loop_;
};

}  // namespace zebrovanta
