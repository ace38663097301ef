#pragma once
// The game's pauses: suspense and results are shown by repainting a window and then holding the
// game still for a while. One instance, owned by the main window and handed to every window that
// pauses; tests swap in a recorder so a bonus does not take 25 seconds.

#include <QString>

#include <functional>

class QWidget;

namespace zebrovanta {

class BlockingPause {
public:
    using Sleep = std::function<void(QWidget& window, int milliseconds)>;

    // Repaints the window at once, then holds the game still for the time given (see
    // RepaintAndHold). `busy`, if given, is what the game is doing meanwhile ("Отваряне ..."),
    // told to a player who presses a key of the game during the pause.
    void operator()(QWidget& window, int milliseconds, const QString& busy = {});

    // Replaces the repaint-and-hold (tests record the pauses instead); an empty one restores it.
    void SetSleep(Sleep sleep) { sleep_ = std::move(sleep); }

    // The pause itself. Repaints the window and makes sure the screen shows it; then, for the
    // time given, nothing of the game runs: no timer ticks, no click, key or close request is
    // taken, and every window keeps the picture it had. The input waits, in the order made, and
    // the input rule judges it afterwards: clicks and close requests in the window system's
    // queue, keys kept by kit/PauseInput once a screen reader has heard them (so its own keys
    // answer during the pause). The program still answers the window system
    // meanwhile: the window manager's ping, a part of a window uncovered (redrawn with that same
    // picture) and a screen reader's questions.
    // `keyKept` hears the time stamp of each key press of the player's kept for after it.
    static void RepaintAndHold(QWidget& window, int milliseconds,
                               std::function<void(ulong timestamp)> keyKept = {});

private:
    Sleep sleep_;
    // The last key press told what the game was busy with: a key held through one pause is
    // offered again in the next, and is told once.
    ulong lastBusyKey_ = 0;
};

}  // namespace zebrovanta
