#pragma once
// What the game says aloud: the phrases of one moment (game/Moments.h) joined into sentences and
// told through the window's notification (Announce), which the desktop's screen reader speaks
// whatever has the focus.
//
// How Orca 43 takes it: the notification showing is spoken as "notification" and its name,
// queued behind whatever Orca is still saying (its speech goes to speech-dispatcher at message
// priority, and Orca never cancels it for a new event); Orca cuts its speech short only when the
// player presses a key or the window loses the focus. So nothing said may be stale or long: every
// window speaks through the main window's one notification (a dialog's own was shown again with
// the dialog when it reopened, and spoken as news), and a moment's sentence is short enough to be
// spoken before the next moment comes, even a free spin's, one every three seconds.

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace zebrovanta {

// The phrases as sentences: "Печалба 80. Баланс 5030." Empty phrases are left out.
QString Sentences(const std::vector<std::string>& phrases);

// Tells the phrases of what has just happened in the window, as one announcement.
void Tell(QWidget& window, const std::vector<std::string>& phrases);

}  // namespace zebrovanta
