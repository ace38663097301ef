#include "PulseOutput.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace zebrovanta {

namespace {

// The library's functions the output uses, found by name when it is loaded.
#define ZEBROVANTA_PULSE_FUNCTIONS(X) \
    X(pa_threaded_mainloop_new)       \
    X(pa_threaded_mainloop_free)      \
    X(pa_threaded_mainloop_start)     \
    X(pa_threaded_mainloop_stop)      \
    X(pa_threaded_mainloop_get_api)   \
    X(pa_proplist_new)                \
    X(pa_proplist_free)               \
    X(pa_proplist_sets)               \
    X(pa_context_new_with_proplist)   \
    X(pa_context_set_state_callback)  \
    X(pa_context_connect)             \
    X(pa_context_get_state)           \
    X(pa_context_disconnect)          \
    X(pa_context_unref)               \
    X(pa_context_errno)               \
    X(pa_stream_new_with_proplist)    \
    X(pa_stream_set_state_callback)   \
    X(pa_stream_set_write_callback)   \
    X(pa_stream_connect_playback)     \
    X(pa_stream_get_state)            \
    X(pa_stream_writable_size)        \
    X(pa_stream_write)                \
    X(pa_stream_disconnect)           \
    X(pa_stream_unref)                \
    X(pa_strerror)

struct Library {
#define ZEBROVANTA_DECLARE(name) decltype(&::name) name = nullptr;
    ZEBROVANTA_PULSE_FUNCTIONS(ZEBROVANTA_DECLARE)
#undef ZEBROVANTA_DECLARE
    void* handle = nullptr;

    bool Load(std::string& why) {
        handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            why = "libpulse.so.0 is not installed (Debian's libpulse0)";
            return false;
        }
        bool all = true;
#define ZEBROVANTA_FIND(name)                                         \
    name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    all = all && name != nullptr;
        ZEBROVANTA_PULSE_FUNCTIONS(ZEBROVANTA_FIND)
#undef ZEBROVANTA_FIND
        if (!all) why = "libpulse.so.0 lacks the functions the game plays through";
        return all;
    }
};

#undef ZEBROVANTA_PULSE_FUNCTIONS

// Who plays, for the desktop's sound settings: the game's name, its desktop file's id and its
// icon's name.
void SayWhoPlays(const Library& pulse, pa_proplist* properties) {
    pulse.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zebrovanta");
    pulse.pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "zebrovanta");
    pulse.pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zebrovanta");
    pulse.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
}

// Real-time scheduling, below the sound server's own threads (PulseAudio's default is 5), and
// not passed on to a child process. Refused without the right (the usual desktop user), which
// leaves the thread as it was.
bool AskForRealTime() {
    sched_param priority{};
    priority.sched_priority = 4;
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &priority) == 0;
}

}  // namespace

// Everything that lives on the output's thread. The caller's side only sets the flags and
// rings the bell (an eventfd the loop watches), so it never takes the loop's lock.
struct PulseOutput::Loop {
    PulseOutput& output;
    Library pulse;
    pa_threaded_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_io_event* bellEvent = nullptr;
    int bell = -1;
    std::atomic<bool> reconnect = false;
    bool askedForRealTime = false;
    std::array<std::int16_t, kBlockFrames> block{};

    explicit Loop(PulseOutput& owner) : output(owner) {}

    void Ring() {
        const std::uint64_t one = 1;
        // A full counter still wakes the loop: nothing to do when the write fails.
        [[maybe_unused]] const ssize_t wrote = write(bell, &one, sizeof one);
    }

    static void OnBell(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
        std::uint64_t rings = 0;
        [[maybe_unused]] const ssize_t got = read(fd, &rings, sizeof rings);
        auto& loop = *static_cast<Loop*>(self);
        if (loop.reconnect.exchange(false)) {
            loop.Drop();
            loop.Connect();
        }
        loop.Write();
    }

    void Connect() {
        pa_proplist* properties = pulse.pa_proplist_new();
        SayWhoPlays(pulse, properties);
        context = pulse.pa_context_new_with_proplist(pulse.pa_threaded_mainloop_get_api(mainloop),
                                                     "Zebrovanta", properties);
        pulse.pa_proplist_free(properties);
        if (context == nullptr) return Lost("libpulse could not make a connection");
        pulse.pa_context_set_state_callback(context, &Loop::OnContext, this);
        // No autospawn: starting a server would wait on it here, and a desktop starts its own.
        if (pulse.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Lost(NoServer());
    }

    std::string NoServer() const {
        return std::string("no sound server (") +
               pulse.pa_strerror(pulse.pa_context_errno(context)) + ")";
    }

    static void OnContext(pa_context* context, void* self) {
        auto& loop = *static_cast<Loop*>(self);
        switch (loop.pulse.pa_context_get_state(context)) {
            case PA_CONTEXT_READY:
                loop.OpenStream();
                break;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                loop.Lost(loop.stream != nullptr ? "the sound server stopped playing (" +
                                                       std::string(loop.pulse.pa_strerror(
                                                           loop.pulse.pa_context_errno(context))) +
                                                       ")"
                                                 : loop.NoServer());
                break;
            default:
                break;
        }
    }

    void OpenStream() {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
        pa_proplist* properties = pulse.pa_proplist_new();
        SayWhoPlays(pulse, properties);
        stream =
            pulse.pa_stream_new_with_proplist(context, "game sounds", &format, nullptr, properties);
        pulse.pa_proplist_free(properties);
        if (stream == nullptr) return Lost(NoServer());
        pulse.pa_stream_set_state_callback(stream, &Loop::OnStream, this);
        pulse.pa_stream_set_write_callback(stream, &Loop::OnRequest, this);
        const std::size_t blocks = (output.settings_.leadFrames + kBlockFrames - 1) / kBlockFrames;
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(blocks * kBlockFrames * 2);
        // Playing starts (and starts again after a silence) as soon as one block has arrived,
        // and the server asks for each block as it plays.
        buffer.prebuf = static_cast<std::uint32_t>(kBlockFrames * 2);
        buffer.minreq = static_cast<std::uint32_t>(kBlockFrames * 2);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        if (pulse.pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                             nullptr, nullptr) < 0)
            Lost(NoServer());
    }

    static void OnStream(pa_stream* stream, void* self) {
        auto& loop = *static_cast<Loop*>(self);
        switch (loop.pulse.pa_stream_get_state(stream)) {
            case PA_STREAM_READY:
                if (!loop.askedForRealTime && loop.output.settings_.realTime) {
                    loop.askedForRealTime = true;
                    loop.output.realTime_ = AskForRealTime();
                }
                loop.output.changed_(true, {});
                loop.Write();
                break;
            case PA_STREAM_FAILED:
                loop.Lost(
                    "the sound server refused the stream (" +
                    std::string(loop.pulse.pa_strerror(loop.pulse.pa_context_errno(loop.context))) +
                    ")");
                break;
            default:
                break;
        }
    }

    static void OnRequest(pa_stream*, std::size_t, void* self) {
        static_cast<Loop*>(self)->Write();
    }

    // Writes whole blocks while the server has room for them and there is something to play.
    void Write() {
        if (stream == nullptr || pulse.pa_stream_get_state(stream) != PA_STREAM_READY) return;
        std::size_t room = pulse.pa_stream_writable_size(stream);
        if (room == static_cast<std::size_t>(-1)) return;
        while (room >= block.size() * 2) {
            const std::size_t frames = output.fill_(block);
            if (frames == 0) return;  // at rest: the stream runs dry
            if (pulse.pa_stream_write(stream, block.data(), frames * 2, nullptr, 0,
                                      PA_SEEK_RELATIVE) < 0)
                return;
            if (frames < block.size()) return;
            room -= frames * 2;
        }
    }

    void Lost(const std::string& why) {
        Drop();
        output.changed_(false, why);
    }

    // Lets go of the stream and the connection; nothing of them calls back afterwards.
    void Drop() {
        if (stream != nullptr) {
            pulse.pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse.pa_stream_set_write_callback(stream, nullptr, nullptr);
            pulse.pa_stream_disconnect(stream);
            pulse.pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context != nullptr) {
            pulse.pa_context_set_state_callback(context, nullptr, nullptr);
            pulse.pa_context_disconnect(context);
            pulse.pa_context_unref(context);
            context = nullptr;
        }
    }
};

PulseOutput::PulseOutput(Fill fill, Changed changed, Settings settings)
    : fill_(std::move(fill)), changed_(std::move(changed)), settings_(settings) {}

PulseOutput::~PulseOutput() {
    if (!loop_) return;
    Loop& loop = *loop_;
    if (loop.mainloop != nullptr) {
        // The thread only ever waits in its poll, never on the server, so it ends at once.
        loop.pulse.pa_threaded_mainloop_stop(loop.mainloop);
        loop.Drop();
        if (loop.bellEvent != nullptr)
            loop.pulse.pa_threaded_mainloop_get_api(loop.mainloop)->io_free(loop.bellEvent);
        loop.pulse.pa_threaded_mainloop_free(loop.mainloop);
    }
    if (loop.bell >= 0) close(loop.bell);
    // libpulse stays loaded: stopping its thread left data of the caller's thread in the
    // library's thread-local storage, freed by the library when that thread ends.
}

bool PulseOutput::Start(std::string& why) {
    loop_ = std::make_unique<Loop>(*this);
    Loop& loop = *loop_;
    if (!loop.pulse.Load(why)) return false;
    loop.bell = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    loop.mainloop = loop.pulse.pa_threaded_mainloop_new();
    if (loop.bell < 0 || loop.mainloop == nullptr) {
        why = "libpulse could not start its thread";
        return false;
    }
    // Before the thread runs, so without its lock.
    pa_mainloop_api* api = loop.pulse.pa_threaded_mainloop_get_api(loop.mainloop);
    loop.bellEvent = api->io_new(api, loop.bell, PA_IO_EVENT_INPUT, &Loop::OnBell, &loop);
    loop.reconnect = true;
    loop.Ring();
    if (loop.pulse.pa_threaded_mainloop_start(loop.mainloop) < 0) {
        why = "libpulse could not start its thread";
        return false;
    }
    return true;
}

void PulseOutput::Reconnect() {
    if (!loop_ || loop_->bell < 0) return;
    loop_->reconnect = true;
    loop_->Ring();
}

void PulseOutput::Nudge() {
    if (loop_ && loop_->bell >= 0) loop_->Ring();
}

}  // namespace zebrovanta
