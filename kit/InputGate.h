#pragma once
// The one rule for the player's input, applied to every window of the program: a click, key or
// close request counts only if its window was open and not blocked by a modal window when the
// player made it.
//
// Qt decides where input goes, and whether a modal window blocks it, only when it delivers it,
// which may be long after the player acted: a pause holds input back until it ends. Qt's own
// modality drops input that reaches a blocked window, and a window's handlers refuse input its
// game no longer takes (a closed pick, an ended double-up). The gate adds what Qt cannot know:
// - a modal window that closes itself first delivers the input already made, while it still
//   blocks the others (`DeliverQueuedInputBeforeClosing`): a click made on the main window
//   during the modal window's last pause meets the block and is dropped, even one the window
//   system had not yet handed the program (`DeliverInputMadeUntilNow`);
// - from then until it is shown again the window takes no input, and a close request it drops
//   is ignored too (Qt closes a window on a close event nobody ignored). Taken, a close request
//   would close the window from inside its own close, and a second one would make Qt tear the
//   native window down at once: either way the block goes before the input queued behind it.
// - a key acts on its first press only, in every window: the gate drops every auto-repeated
//   press (the releases pass). A held arrow steps the stake once, a held Space spins once, and
//   a key held down since an earlier window closed does nothing on the window that opens next,
//   not even a dialog's own Escape.
// - while a screen reader listens, the keypad is the reader's (`ReadersKey`): Orca reads with it
//   (its where-am-I is the keypad's Enter, its flat review the keys around 8). Qt's bridge asks
//   the reader about every key and hands a key back to the program when the reader does not
//   answer within a tenth of a second, as if the reader had let it go; Orca building its flat
//   review of the pay table takes most of a second, and its next-line keys turned the table's
//   page. So the game leaves the keypad's keys, other than its digits, to the reader.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace zebrovanta {

// The key is one a listening screen reader reads with: a key of the keypad other than a digit.
bool ReadersKey(const QKeyEvent& key, bool readerListens);

class InputGate : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; it stops acting when it is destroyed.
    InputGate();

    // Whether the window has begun closing and not been shown again since.
    static bool Closing(const QWidget& window);

    // Marks a modal window as closing and delivers the input already made, while the window
    // still blocks the others.
    static void DeliverQueuedInputBeforeClosing(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zebrovanta
