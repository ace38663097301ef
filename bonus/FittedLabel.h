#pragma once
// The value labels of the bottle and glass picks: bold red text that sizes itself to its text
// and keeps its top-left corner, so a label grown to the larger size of a picked value still
// starts where it was placed.

#include <QColor>
#include <QString>

#include <vector>

#include "SoundCues.h"
#include "kit/Pause.h"

class QLabel;
class QWidget;

namespace zebrovanta {

// Hidden and empty until the window writes a value. A transparent background lets the window
// show through; any other colour fills the label's box.
QLabel* MakeFittedLabel(QWidget* parent, int left, int top, int pixelSize,
                        const QColor& background = Qt::transparent);

void SetFittedText(QLabel& label, const QString& text);
void SetFittedPixelSize(QLabel& label, int pixelSize);
// The value as the player sees it: empty while the label is hidden, whatever it holds.
QString ShownText(const QLabel& label);

// The uncovering that ends both picks: each label in turn gets its text and shows after a pause
// of stepMs, with the reveal's sound, then a last pause of lingerMs. Each pause repaints the
// window before it sleeps, so every value is on screen through the whole wait that follows it.
// The suspense beds of `cues` start before the pauses they fill: the sounds play through the
// pauses, which hold the game but not the sound. `busy` is told to a player who presses a key
// meanwhile.
struct Uncovered {
    QLabel* label;
    QString text;
};
void UncoverInTurn(QWidget& window, BlockingPause& pause, const std::vector<Uncovered>& values,
                   int stepMs, int lingerMs, const UncoverCues& cues, const QString& busy = {});

// The ink of a value badge (a label with a ground of its own): red, deep enough to read on it.
inline const QColor kBadgeInk{0xB0, 0x00, 0x00};

// The two sizes of a value: 10 and 20 points at 96 dpi.
inline constexpr int kValuePixels = 13;
inline constexpr int kPickedValuePixels = 27;

}  // namespace zebrovanta
