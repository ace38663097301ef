#pragma once
// One way of getting a sound to the sound server, built as a module that audio_path_bench loads
// with dlopen, so the cost of loading its libraries is timed as the game would pay it.

#include <string>

namespace zebrovanta::bench {

class AudioPath {
public:
    virtual ~AudioPath() = default;
    // Loads what the path loads at run time beyond its module's own libraries (libpulse for the
    // game's way); timed with the module's loading.
    virtual void Load() {}
    // Connects to the server and prepares the click and the hum; returns once a play would
    // start at once, or false with the reason. `setting` is the path's one tunable (its buffer
    // size), empty for its default.
    virtual bool Open(const std::string& setting, std::string& why) = 0;
    // Starts the click; returns without waiting for it. Called on the program's main thread,
    // which runs a Qt event loop.
    virtual void Click() = 0;
    // The quiet hum under the clicks while a sound already plays.
    virtual void StartHum() = 0;
    virtual void StopHum() = 0;
    // What the path settled on (buffer sizes, the driver), for the log.
    virtual std::string Describe() const = 0;
};

}  // namespace zebrovanta::bench

// Every module exports this one function.
extern "C" zebrovanta::bench::AudioPath* MakeAudioPath();
