// SDL2_mixer on SDL's PulseAudio driver. The setting is Mix_OpenAudio's chunk size in frames
// (default 256): SDL asks the server for about one chunk of buffer, so smaller is sooner, until
// the stream runs dry between SDL's callbacks.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "AudioPath.h"
#include "Tones.h"

namespace zebrovanta::bench {
namespace {

// Holds both sounds as chunks in memory and plays them on SDL_mixer's channels, with the hum's
// channel remembered so that it alone can be stopped. Open has to start SDL and the mixer before
// loading, because Mix_LoadWAV_RW converts a sound to the opened device's format.
class SdlPath final : public AudioPath {
public:
    ~SdlPath() override {
        // Chunks are freed while the mixer is still open, since Mix_FreeChunk halts a channel that
        // is playing one.
        if (click_ != nullptr) Mix_FreeChunk(click_);
        if (hum_ != nullptr) Mix_FreeChunk(hum_);
        if (open_) Mix_CloseAudio();
        SDL_Quit();
    }
    bool Open(const std::string& setting, std::string& why) override {
        setenv("SDL_AUDIODRIVER", "pulseaudio", 0);
        chunk_ = setting.empty() ? 256 : std::atoi(setting.c_str());
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return Fail(why);
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, chunk_) != 0) return Fail(why);
        open_ = true;
        click_ = Load(zebrovanta::bench::Click());
        hum_ = Load(Hum(1));
        if (click_ == nullptr || hum_ == nullptr) return Fail(why);
        return true;
    }
    void Click() override { Mix_PlayChannel(-1, click_, 0); }
    // The first -1 takes any free channel, the last loops without end. The result is -1 when no
    // channel is free.
    void StartHum() override { humChannel_ = Mix_PlayChannel(-1, hum_, -1); }
    void StopHum() override {
        // Mix_HaltChannel takes -1 to mean all channels, so passing it on would cut off clicks
        // too.
        if (humChannel_ >= 0) Mix_HaltChannel(humChannel_);
    }
    std::string Describe() const override {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        return std::string("SDL2_mixer on SDL driver ") + SDL_GetCurrentAudioDriver() + ", " +
               std::to_string(rate) + " Hz, " + std::to_string(channels) + " channel(s), chunk " +
               std::to_string(chunk_) + " frames";
    }

private:
    static bool Fail(std::string& why) {
        why = SDL_GetError();
        return false;
    }
    static Mix_Chunk* Load(const std::vector<std::int16_t>& samples) {
        const std::vector<char> wav = Wav(samples);
        // The 1 makes SDL_mixer close the RWops. The chunk has its own copy of the samples, so wav
        // can go out of scope here.
        return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    }

    int chunk_ = 256;
    bool open_ = false;
    Mix_Chunk* click_ = nullptr;
    Mix_Chunk* hum_ = nullptr;
    int humChannel_ = -1;
};

}  // namespace
}  // namespace zebrovanta::bench

extern "C" zebrovanta::bench::AudioPath* MakeAudioPath() { return new zebrovanta::bench::SdlPath; }
