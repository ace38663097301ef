// OpenAL (openal-soft) on its PulseAudio backend. The setting is the mixing period in frames
// (openal-soft keeps three of them buffered); empty leaves its default of 1024. openal-soft 1.19
// took no period from ALC_REFRESH here, so the setting goes through a config file named by
// ALSOFT_CONF, as a program would have to do to get a shorter buffer from it.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AudioPath.h"
#include "Tones.h"

namespace zebrovanta::bench {
namespace {

// Keeps the click and the hum in two static OpenAL buffers, each bound to a source of its own, so
// a request is a single alSourcePlay or alSourceStop. Open must succeed before the playing calls
// and Describe, since it makes the device, the context and the sources they use. Index 0 is the
// click and index 1 the hum in both arrays.
class OpenAlPath final : public AudioPath {
public:
    ~OpenAlPath() override {
        if (context_ != nullptr) {
            // The sources go first because OpenAL refuses to delete a buffer still attached to
            // one, and all of these calls need the context current.
            alSourceStopv(2, sources_);
            alDeleteSources(2, sources_);
            alDeleteBuffers(2, buffers_);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_ != nullptr) alcCloseDevice(device_);
        if (!conf_.empty()) std::remove(conf_.c_str());
    }
    bool Open(const std::string& setting, std::string& why) override {
        // The zero keeps an ALSOFT_DRIVERS value already in the environment. Both variables must
        // be in place before alcOpenDevice, which settles the backend and the period.
        setenv("ALSOFT_DRIVERS", "pulse", 0);
        if (!setting.empty()) {
            char name[] = "/tmp/alsoft-XXXXXX";
            const int fd = mkstemp(name);
            std::FILE* conf = fd >= 0 ? fdopen(fd, "w") : nullptr;
            if (conf == nullptr) {
                why = "cannot write openal-soft's config";
                return false;
            }
            // A setting of 256 gives three periods of 256, 768 frames or about 17.4 ms at 44.1
            // kHz, against 3072 frames or 69.7 ms by default.
            std::fprintf(conf, "[general]\nperiod_size = %s\n", setting.c_str());
            std::fclose(conf);
            conf_ = name;
            setenv("ALSOFT_CONF", name, 1);
        }
        device_ = alcOpenDevice(nullptr);
        if (device_ == nullptr) {
            why = "alcOpenDevice found no device";
            return false;
        }
        const ALCint attributes[] = {ALC_FREQUENCY, kRate, 0};
        context_ = alcCreateContext(device_, attributes);
        if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
            why = "alcCreateContext failed";
            return false;
        }
        alGenBuffers(2, buffers_);
        alGenSources(2, sources_);
        Fill(buffers_[0], zebrovanta::bench::Click());
        Fill(buffers_[1], Hum(1));
        alSourcei(sources_[0], AL_BUFFER, ALint(buffers_[0]));
        alSourcei(sources_[1], AL_BUFFER, ALint(buffers_[1]));
        alSourcei(sources_[1], AL_LOOPING, AL_TRUE);
        // OpenAL holds the first error until it is read, so this one check covers the AL calls
        // from alGenBuffers on.
        if (alGetError() != AL_NO_ERROR) {
            why = "OpenAL refused the sounds";
            return false;
        }
        return true;
    }
    void Click() override { alSourcePlay(sources_[0]); }
    void StartHum() override { alSourcePlay(sources_[1]); }
    void StopHum() override { alSourceStop(sources_[1]); }
    std::string Describe() const override {
        ALCint rate = 0;
        ALCint refresh = 0;
        alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
        alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
        return std::string("OpenAL ") + alGetString(AL_VERSION) + " on " +
               alcGetString(device_, ALC_DEVICE_SPECIFIER) + ", " + std::to_string(rate) +
               " Hz, " + std::to_string(refresh) + " updates/s";
    }

private:
    // The size is in bytes, two per sample: 882 samples make 1764. OpenAL copies them, so callers
    // may pass a temporary.
    static void Fill(ALuint buffer, const std::vector<std::int16_t>& samples) {
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * 2), kRate);
    }

    std::string conf_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint buffers_[2] = {};
    ALuint sources_[2] = {};
};

}  // namespace
}  // namespace zebrovanta::bench

extern "C" zebrovanta::bench::AudioPath* MakeAudioPath() { return new zebrovanta::bench::OpenAlPath; }
