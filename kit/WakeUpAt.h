#pragma once
// Wakes the event loop of the user-interface thread at a given time, without a Qt timer: the
// game's pause holds every timer back and still has to end on time.

#include <QDeadlineTimer>

#include <memory>

class QSocketNotifier;

namespace zebrovanta {

class WakeUpAt {
public:
    // From now until it is destroyed, the event loop wakes once the deadline has passed.
    explicit WakeUpAt(QDeadlineTimer deadline);
    ~WakeUpAt();
    WakeUpAt(const WakeUpAt&) = delete;
    WakeUpAt& operator=(const WakeUpAt&) = delete;

    // False only where the system refused a timer file; the loop must then poll.
    bool Armed() const { return notifier_ != nullptr; }

private:
    int timerFd_ = -1;  // a Linux timer file, which the loop watches like any other file
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zebrovanta
