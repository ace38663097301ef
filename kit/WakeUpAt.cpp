#include "WakeUpAt.h"

#include <QSocketNotifier>

#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace zebrovanta {

WakeUpAt::WakeUpAt(QDeadlineTimer deadline) {
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timerFd_ < 0) return;
    // Relative to now: QDeadlineTimer's clock is the monotonic clock too, but not its epoch.
    const std::int64_t ns = deadline.remainingTimeNSecs();
    itimerspec when{};
    when.it_value.tv_sec = ns / 1'000'000'000;
    when.it_value.tv_nsec = ns % 1'000'000'000;
    if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1;
    timerfd_settime(timerFd_, 0, &when, nullptr);
    notifier_ = std::make_unique<QSocketNotifier>(timerFd_, QSocketNotifier::Read);
    // Reading the expiry count disarms the file; the loop only needed to wake.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [fd = timerFd_] {
        std::uint64_t expiries = 0;
        [[maybe_unused]] const auto n = ::read(fd, &expiries, sizeof expiries);
    });
}

WakeUpAt::~WakeUpAt() {
    notifier_.reset();
    if (timerFd_ >= 0) ::close(timerFd_);
}

}  // namespace zebrovanta
