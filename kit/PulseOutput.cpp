#include "PulseOutput.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <dlfcn.h>

namespace zebrovanta {

namespace {

using NewStream = pa_simple* (*)(const char*, const char*, pa_stream_direction_t, const char*,
                                 const char*, const pa_sample_spec*, const pa_channel_map*,
                                 const pa_buffer_attr*, int*);
using WriteStream = int (*)(pa_simple*, const void*, size_t, int*);
using FreeStream = void (*)(pa_simple*);
using ErrorText = const char* (*)(int);

constexpr std::uint32_t kBytesPerMs = PulseOutput::kRate * 2 / 1000;
constexpr std::uint32_t kTargetMs = 20;  // what the server keeps buffered ahead

template <class Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

PulseOutput::~PulseOutput() {
    if (stream_ != nullptr) reinterpret_cast<FreeStream>(free_)(static_cast<pa_simple*>(stream_));
    if (library_ != nullptr) dlclose(library_);
}

bool PulseOutput::Open(std::string& why) {
    library_ = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) {
        why = "libpulse-simple.so.0 is not installed (Debian's libpulse0)";
        return false;
    }
    const auto open = Find<NewStream>(library_, "pa_simple_new");
    write_ = reinterpret_cast<void*>(Find<WriteStream>(library_, "pa_simple_write"));
    free_ = reinterpret_cast<void*>(Find<FreeStream>(library_, "pa_simple_free"));
    error_ = reinterpret_cast<void*>(Find<ErrorText>(library_, "pa_strerror"));
    if (open == nullptr || write_ == nullptr || free_ == nullptr || error_ == nullptr) {
        why = "libpulse-simple.so.0 lacks the functions the game plays through";
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = kTargetMs * kBytesPerMs;
    // Playing starts (and starts again after a silence) as soon as one block has arrived.
    buffer.prebuf = static_cast<std::uint32_t>(kBlockFrames * 2);
    buffer.minreq = static_cast<std::uint32_t>(kBlockFrames * 2);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    stream_ = open(nullptr, "Zebrovanta", PA_STREAM_PLAYBACK, nullptr, "game sounds", &format,
                   nullptr, &buffer, &error);
    if (stream_ == nullptr) {
        why = std::string("no sound server (") + reinterpret_cast<ErrorText>(error_)(error) + ")";
        return false;
    }
    return true;
}

bool PulseOutput::Write(const std::int16_t* samples, std::size_t count, std::string& why) {
    int error = 0;
    if (reinterpret_cast<WriteStream>(write_)(static_cast<pa_simple*>(stream_), samples, count * 2,
                                              &error) == 0)
        return true;
    why = std::string("the sound server stopped playing (") +
          reinterpret_cast<ErrorText>(error_)(error) + ")";
    return false;
}

}  // namespace zebrovanta
