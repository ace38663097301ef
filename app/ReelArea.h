#pragma once
// The reel area: five columns of three 125 px rows. It keeps an off-screen canvas and shows
// whatever was drawn into it last; the reels are painted as opaque block copies of prepared
// cell pictures, each reel at its own scroll offset (a fast reel from smeared copies), and the
// winning lines are drawn over them with a frame round every cell that paid.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <future>

#include "LineEvaluation.h"
#include "MachineState.h"
#include "app/MotionBlur.h"

namespace zebrovanta {

class ReelArea : public QWidget {
    Q_OBJECT
public:
    // `scale` is the integer device-pixel ratio the canvas and pictures are made at.
    ReelArea(QWidget* parent, int scale);

    // The symbol pictures, index = symbol (Image1..Image15; 0 unused), 125 x 125 at the scale.
    SymbolPictures Image;
    // Their smeared copies for a fast reel, [blur step - 1][symbol] (see MotionBlur.h). Unless
    // given, they are made on a second thread once the area's first frame is on screen, so they
    // cost the start-up nothing; until they are ready a fast reel is painted sharp.
    std::array<SymbolPictures, kBlurSteps.size()> Blurred;
    // The cell pictures Ekran[reel][cell]: reel 0..4, cell 0..3 as in the reel window.
    std::array<std::array<QImage, kCellCount>, kReelCount> Ekran;

    // Gives every cell the picture of its symbol; a value outside 1..15 keeps the old picture.
    void AssignCellPictures(const MachineState& state);
    // Copies the 20 cell pictures onto the canvas at x = reel x 125, y = offset + cell x 125,
    // clipped to the area, then shows the canvas. A reel moving fast shows its cells' smeared
    // copies; a reel at rest the sharp pictures.
    void PaintReels(const MachineState& state);
    // Draws the flagged lines over the canvas: red, 5 px, seven points each, with a thin dark
    // edge on each side; and a red frame round every cell that paid on a flagged line. The
    // trigger cells get a green frame, and the marked line, among two or more, a yellow glow
    // under it: every line stays drawn red and 5 px wide.
    void DrawWinLines(const MachineState& state);

    // The line the message line names now (0: none), glowing under its red while it is one of
    // several drawn; the player tells it from the web of lines.
    void MarkLine(int line) { markedLine_ = line; }
    int MarkedLine() const { return markedLine_; }
    // The cells that trigger a feature (Bonus, Skater), framed in green from the end of the spin
    // until the feature starts.
    void MarkTriggers(const CellFlags& cells) { triggers_ = cells; }
    const CellFlags& Triggers() const { return triggers_; }

    // True when the canvas holds exactly these reels at these offsets with these winning lines
    // drawn over them, so a repaint would change nothing.
    bool Shows(const MachineState& state) const;

    // What a screen reader reads of the area (app/ReelReading.h): the symbol whose picture each
    // visible cell shows (row 1..3, reel 0..4) and the result of the last spin, its description.
    SymbolId ShownSymbol(int row, int reel) const {
        return cellSymbol_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
    }
    void ShowResult(const QString& summary);
    const QString& Result() const { return result_; }

    // Whether the smeared copies are being made or are made.
    bool BlurringBegun() const { return blurring_.valid() || !Blurred[0][1].isNull(); }

    const QImage& Canvas() const { return canvas_; }
    int Scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the canvas holds: which assignment of cell pictures at which offsets the last
    // PaintReels copied, and the lines drawn over it since.
    struct Drawn {
        std::uint64_t pictures = 0;
        std::array<std::int32_t, kReelCount> offsets{};
        std::array<int, kReelCount> blur{};
        std::array<std::uint8_t, kLineCount> lines{};
        int markedLine = 0;
        CellFlags triggers{};
    };
    // The blur step each reel is painted with now (0: sharp).
    std::array<int, kReelCount> BlurNow(const MachineState& state) const;

    // The smeared copies are neither made nor under way, and there are pictures to smear.
    bool BlurringWanted() const;
    // Makes the smeared copies on a second thread, if still wanted.
    void StartBlurring();
    // Starts it once the event loop turns after a paint: a timer, so a pause holds it back.
    QTimer blurringStart_;
    // Takes the smeared copies once the second thread has made them.
    void TakeBlurredCopies();
    std::future<std::array<SymbolPictures, kBlurSteps.size()>> blurring_;

    // The symbol whose picture each cell holds (0 before the first): its smeared copy is painted
    // while the reel runs fast, and a screen reader reads it. A value outside 1..15 changes
    // neither the picture nor this, so it only ever indexes the pictures within bounds.
    std::array<std::array<SymbolId, kCellCount>, kReelCount> cellSymbol_{};
    std::uint64_t pictures_ = 1;  // counts the assignments of cell pictures
    Drawn drawn_;
    int markedLine_ = 0;
    CellFlags triggers_{};
    QImage canvas_;
    int scale_;
    QString result_;
};

// The seven points of line n's polyline in the reel area's coordinates: a lead-in from x = 10,
// the centres of its five cells, and a lead-out to x = 615.
std::array<QPoint, 7> WinLinePoints(int line);

}  // namespace zebrovanta
