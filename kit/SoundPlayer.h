#pragma once
// The sound's player: mixes the sounds playing (kit/SoundMixer) and feeds the mix to the sound
// server (kit/PulseOutput) on the output's own thread, so sounds go on through the game's
// pauses, which hold the game's event loop but not this thread. Every call returns at once and
// none waits on the server, whatever it does (frozen, gone, never there).
//
// When no sound can play (no libpulse, no server, or the server went away) the player says so
// once on standard error and through `changed`; Retry connects again, at most once every few
// seconds, so a restarted server brings the sound back.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

#include "kit/PulseOutput.h"
#include "kit/SoundMixer.h"

namespace zebrovanta {

class SoundPlayer {
public:
    enum class State { Connecting, Playing, Lost };
    // Told of each change of state, on the output's thread (or the caller's, for a missing
    // libpulse).
    using Changed = std::function<void(State)>;

    explicit SoundPlayer(Changed changed, PulseOutput::Settings settings = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sounds together, from the same sample; nothing unless playing. Their samples
    // must outlive the player.
    void Play(std::span<const std::span<const std::int16_t>> sounds);
    // Plays the music's loop under the sounds, taking over from the loop playing; empty: none.
    // Nothing unless playing: a connection made again starts without it. Its samples must
    // outlive the player.
    void Loop(std::span<const std::int16_t> samples);
    // Stops every sound and the loop at once.
    void Silence();
    State Now() const;
    // After a loss: connects again, unless it tried less than a few seconds ago.
    void Retry();
    bool RealTime() const { return output_.RealTime(); }

private:
    std::size_t Fill(std::span<std::int16_t> out);
    void Change(bool playing, const std::string& why);

    Changed changed_;
    mutable std::mutex mutex_;
    SoundMixer mixer_;
    int quiet_ = 0;  // blocks of silence fed since the last sound ended
    State state_ = State::Connecting;
    bool said_ = false;     // the loss was told on standard error
    bool noRetry_ = false;  // libpulse is missing: trying again would not help
    std::chrono::steady_clock::time_point triedAt_;
    PulseOutput output_;  // last: its thread stops first, before what it uses goes
};

}  // namespace zebrovanta
