/*
 * Elapsed time is the source's current reading minus the one Start stored, where -1 marks a
 * session not yet started.
 */
#include "SessionClock.h"

#include <chrono>

namespace zebrovanta {

namespace {

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SessionClock::SessionClock() : source_(SteadyMs) {}

void SessionClock::SetSource(Source source) {
    source_ = source ? std::move(source) : Source(SteadyMs);
    // A start read from the old source means nothing against the new one's readings, so it is
    // forgotten.
    startMs_ = -1;
}

void SessionClock::Start() {
    if (startMs_ < 0) startMs_ = source_();
}

std::int64_t SessionClock::ElapsedMs() const { return startMs_ < 0 ? 0 : source_() - startMs_; }

}  // namespace zebrovanta
