#pragma once
// How long the session has lasted: milliseconds since the machine's first frame, on a steady
// clock. Tests give it a clock of their own (SetSource), so session figures and reality checks
// are checked at chosen moments instead of waited for.

#include <cstdint>
#include <functional>

namespace zebrovanta {

class SessionClock {
public:
    // Milliseconds on a clock that never steps back.
    using Source = std::function<std::int64_t()>;

    SessionClock();
    // An empty source restores the steady clock. The session starts again at the next Start.
    void SetSource(Source source);
    // The session starts now (the first frame); later calls change nothing.
    void Start();
    bool Started() const { return startMs_ >= 0; }
    // Milliseconds since Start; 0 before it.
    std::int64_t ElapsedMs() const;

private:
    Source source_;
    std::int64_t startMs_ = -1;
};

}  // namespace zebrovanta
