#include "SoundPlayer.h"

#include <cstdio>

namespace zebrovanta {

namespace {

// After the last sound ends the stream is fed silence a little longer, so sounds that follow
// each other closely (the glasses, the landings) do not restart it each time.
constexpr int kQuietBlocksBeforeRest = 40;  // about 0.25 s

// How often a lost sound server is looked for again, at most: each try costs a connection.
constexpr auto kRetryEvery = std::chrono::seconds(3);

}  // namespace

SoundPlayer::SoundPlayer(Changed changed, PulseOutput::Settings settings)
    : changed_(std::move(changed)),
      quiet_(kQuietBlocksBeforeRest),
      triedAt_(std::chrono::steady_clock::now()),
      output_([this](std::span<std::int16_t> out) { return Fill(out); },
              [this](bool playing, const std::string& why) { Change(playing, why); }, settings) {
    std::string why;
    if (!output_.Start(why)) {
        {
            const std::lock_guard lock(mutex_);
            noRetry_ = true;
        }
        Change(false, why);
    }
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(std::span<const std::span<const std::int16_t>> sounds) {
    {
        const std::lock_guard lock(mutex_);
        if (state_ != State::Playing) return;
        for (const auto& sound : sounds) mixer_.Add(sound);
    }
    output_.Nudge();
}

void SoundPlayer::Loop(std::span<const std::int16_t> samples) {
    {
        const std::lock_guard lock(mutex_);
        if (state_ != State::Playing) return;
        mixer_.SetLoop(samples);
    }
    output_.Nudge();
}

void SoundPlayer::Silence() {
    const std::lock_guard lock(mutex_);
    mixer_.Clear();
}

SoundPlayer::State SoundPlayer::Now() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void SoundPlayer::Retry() {
    {
        const std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (state_ != State::Lost || noRetry_ || now - triedAt_ < kRetryEvery) return;
        triedAt_ = now;
    }
    output_.Reconnect();
}

std::size_t SoundPlayer::Fill(std::span<std::int16_t> out) {
    const std::lock_guard lock(mutex_);
    // At rest nothing is fed and the stream runs dry.
    if (!mixer_.Playing() && quiet_ >= kQuietBlocksBeforeRest) return 0;
    quiet_ = mixer_.Playing() ? 0 : quiet_ + 1;
    mixer_.Mix(out);
    return out.size();
}

void SoundPlayer::Change(bool playing, const std::string& why) {
    const State state = playing ? State::Playing : State::Lost;
    {
        const std::lock_guard lock(mutex_);
        if (state == state_) return;
        state_ = state;
        mixer_.Clear();
        quiet_ = kQuietBlocksBeforeRest;
        if (playing) {
            said_ = false;
        } else if (!said_) {
            said_ = true;
            std::fprintf(stderr, "zebrovanta: playing without sound: %s\n", why.c_str());
        }
    }
    if (changed_) changed_(state);
}

}  // namespace zebrovanta
