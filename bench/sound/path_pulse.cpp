// The game's own way: kit/SoundPlayer, the very player the game plays through (kit/SoundMixer
// feeding kit/PulseOutput's stream on libpulse's thread, at rest the stream runs dry, about
// 0.25 s of silence after the last sound). The setting is the lead in frames (PulseOutput's
// default when empty), with ",nort" to leave the thread's scheduling as it is.

#include <dlfcn.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "AudioPath.h"
#include "Tones.h"
#include "kit/SoundPlayer.h"

namespace zebrovanta::bench {
namespace {

class PulsePath final : public AudioPath {
public:
    ~PulsePath() override {
        player_.reset();
        if (library_ != nullptr) dlclose(library_);
    }
    // The library PulseOutput loads itself, loaded here first so its cost is timed as loading.
    void Load() override { library_ = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL); }
    bool Open(const std::string& setting, std::string& why) override {
        if (!setting.empty() && setting[0] != ',')
            settings_.leadFrames = std::strtoul(setting.c_str(), nullptr, 10);
        settings_.realTime = setting.find("nort") == std::string::npos;
        player_.emplace(
            [this](SoundPlayer::State state) {
                {
                    const std::lock_guard lock(mutex_);
                    state_ = state;
                }
                changed_.notify_all();
            },
            settings_);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return state_ != SoundPlayer::State::Connecting; });
        if (state_ != SoundPlayer::State::Playing) why = "no sound server";
        return state_ == SoundPlayer::State::Playing;
    }
    void Click() override { Play(click_); }
    void StartHum() override { Play(hum_); }
    void StopHum() override { player_->Silence(); }
    std::string Describe() const override {
        return "kit/SoundPlayer: libpulse asynchronous, " + std::to_string(settings_.leadFrames) +
               "-frame lead, 256-frame blocks on libpulse's thread, real-time scheduling " +
               (player_->RealTime()  ? "granted"
                : settings_.realTime ? "refused"
                                     : "not asked");
    }

private:
    void Play(const std::vector<std::int16_t>& samples) {
        const std::span<const std::int16_t> sound = samples;
        player_->Play({&sound, 1});
    }

    const std::vector<std::int16_t> click_ = zebrovanta::bench::Click();
    // The mixer does not loop, so the hum is long enough for a series of 150 clicks.
    const std::vector<std::int16_t> hum_ = Hum(60);
    void* library_ = nullptr;
    PulseOutput::Settings settings_;
    std::mutex mutex_;
    std::condition_variable changed_;
    SoundPlayer::State state_ = SoundPlayer::State::Connecting;
    std::optional<SoundPlayer> player_;
};

}  // namespace
}  // namespace zebrovanta::bench

extern "C" zebrovanta::bench::AudioPath* MakeAudioPath() {
    return new zebrovanta::bench::PulsePath;
}
