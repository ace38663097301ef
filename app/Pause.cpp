/*
 * Waits through sleep_ when it is set; otherwise repaints at once, since the sleeping thread can
 * paint nothing.
 */
#include "Pause.h"

#include <QThread>
#include <QWidget>

namespace zebrovanta {

void BlockingPause::operator()(QWidget& window, int milliseconds) {
    if (sleep_) {
        sleep_(window, milliseconds);
        return;
    }
    window.repaint();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace zebrovanta
