// The game's own way: kit/PulseOutput (libpulse's simple API, 20 ms target buffer) fed
// 256-frame blocks by kit/SoundMixer on a thread of its own, with the loop of kit/Sound.cpp:
// the thread sleeps at rest and the stream runs dry, and keeps feeding silence for about 0.25 s
// after the last sound.

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "AudioPath.h"
#include "Tones.h"
#include "kit/PulseOutput.h"
#include "kit/SoundMixer.h"

namespace zebrovanta::bench {
namespace {

constexpr int kQuietBlocksBeforeRest = 40;  // as kit/Sound.cpp

class PulsePath final : public AudioPath {
public:
    ~PulsePath() override {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        if (library_ != nullptr) dlclose(library_);
    }
    void Load() override { library_ = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL); }
    bool Open(const std::string&, std::string& why) override {
        thread_ = std::thread([this] { Run(); });
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return opened_; });
        why = why_;
        return ready_;
    }
    void Click() override { Add(click_); }
    void StartHum() override { Add(hum_); }
    void StopHum() override {
        const std::lock_guard lock(mutex_);
        mixer_.Clear();
    }
    std::string Describe() const override {
        return "libpulse simple, 20 ms target buffer, 256-frame blocks on a mixing thread";
    }

private:
    void Add(const std::vector<std::int16_t>& samples) {
        {
            const std::lock_guard lock(mutex_);
            mixer_.Add(samples);
        }
        wake_.notify_all();
    }
    void Run() {
        PulseOutput output;
        std::string why;
        const bool ok = output.Open(why);
        {
            const std::lock_guard lock(mutex_);
            opened_ = true;
            ready_ = ok;
            why_ = why;
        }
        wake_.notify_all();
        if (!ok) return;
        std::array<std::int16_t, PulseOutput::kBlockFrames> block{};
        int quiet = kQuietBlocksBeforeRest;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] {
                    return stop_ || mixer_.Playing() || quiet < kQuietBlocksBeforeRest;
                });
                if (stop_) return;
                quiet = mixer_.Playing() ? 0 : quiet + 1;
                mixer_.Mix(block);
            }
            if (!output.Write(block.data(), block.size(), why)) return;
        }
    }

    const std::vector<std::int16_t> click_ = zebrovanta::bench::Click();
    // The mixer does not loop, so the hum is long enough for a series of 150 clicks.
    const std::vector<std::int16_t> hum_ = Hum(60);
    void* library_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    SoundMixer mixer_;
    bool opened_ = false;
    bool ready_ = false;
    std::string why_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace
}  // namespace zebrovanta::bench

extern "C" zebrovanta::bench::AudioPath* MakeAudioPath() { return new zebrovanta::bench::PulsePath; }
