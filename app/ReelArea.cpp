#include "ReelArea.h"

#include <QAccessible>
#include <QPainter>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "LineEvaluation.h"
#include "Paylines.h"
#include "SpinCycle.h"
#include "app/ReelReading.h"

namespace zebrovanta {

namespace {

constexpr int kAreaWidth = kReelCount * kCellSize;  // 625
constexpr int kAreaHeight = kRowCount * kCellSize;  // 375

// Centre of a reel's column (reel 0..4) and of a row (1..3), in area coordinates.
constexpr int CentreX(int reel) { return 62 + kCellSize * reel; }
constexpr int CentreY(int row) { return 62 + kCellSize * (row - 1); }

// The winning lines' pen and the frame round a paid cell; each is drawn over a dark edge one
// pixel wider on either side, so it stays legible over red art.
constexpr qreal kLineWidth = 5;
constexpr qreal kFrameWidth = 3;
constexpr int kFrameInset = 4;  // the frame's middle, from the cell's edge, inside its margin
const QColor kLineEdge(0x2A, 0x08, 0x08);
// The trigger frame: thicker than a paid cell's and green, a colour no line or chip uses.
constexpr qreal kTriggerWidth = 5;
constexpr int kTriggerInset = 5;
const QColor kTriggerGreen(0x19, 0xD2, 0x4B);
// The glow under the line the message line names: wide, soft and yellow, beneath the red.
constexpr qreal kGlowWidth = 21;
const QColor kGlow(0xFF, 0xE6, 0x2E, 0xE6);
// The paid cells of the named line: framed in the glow's yellow, wider than the red frames, so
// on a win of many lines the symbols the named line pays for stand out of the web.
constexpr qreal kNamedFrameWidth = 5;
const QColor kNamedFrame(0xFF, 0xE6, 0x2E);

QRectF CellFrame(int reel, int row, int inset) {
    return QRectF(kCellSize * reel + inset, kCellSize * (row - 1) + inset,
                  kCellSize - 1 - 2 * inset, kCellSize - 1 - 2 * inset);
}

// Gives the canvas all its memory pages in one call, before it is filled. Filled page by page,
// each of its 230 pages at 1x would fault on its own, and on a virtual machine a fault costs
// about 15 µs. Where the kernel cannot, the fill faults them in as before.
void TakeCanvasPages(QImage& canvas) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(canvas.bits());
    const auto end = begin + static_cast<std::uintptr_t>(canvas.sizeInBytes());
    const std::uintptr_t first = (begin + page - 1) / page * page;  // whole pages inside only
    const std::uintptr_t last = end / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(canvas);
#endif
}

}  // namespace

ReelArea::ReelArea(QWidget* parent, int scale)
    : QWidget(parent),
      canvas_(kAreaWidth * scale, kAreaHeight * scale, QImage::Format_RGB32),
      scale_(scale) {
    setGeometry(83, 56, kAreaWidth, kAreaHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setDevicePixelRatio(scale);
    TakeCanvasPages(canvas_);
    canvas_.fill(QColor(0xA6, 0xCA, 0xF0));
    DescribeReelArea();
    blurringStart_.setSingleShot(true);
    blurringStart_.setInterval(0);
    connect(&blurringStart_, &QTimer::timeout, this, &ReelArea::StartBlurring);
}

void ReelArea::ShowResult(const QString& summary) {
    result_ = summary;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void ReelArea::AssignCellPictures(const MachineState& state) {
    for (std::size_t r = 0; r < kReelCount; ++r)
        for (std::size_t c = 0; c < kCellCount; ++c) {
            const SymbolId v = state.ReelWindow[r][c];
            if (v < 1 || v > kSymbolCount) continue;
            cellSymbol_[r][c] = v;
            Ekran[r][c] = Image[v];
        }
    ++pictures_;
}

std::array<int, kReelCount> ReelArea::BlurNow(const MachineState& state) const {
    std::array<int, kReelCount> blur{};
    for (int r = 0; r < kReelCount; ++r)
        blur[static_cast<std::size_t>(r)] = BlurStepFor(ReelSpeed(state, r));
    return blur;
}

bool ReelArea::Shows(const MachineState& state) const {
    return drawn_.pictures == pictures_ && drawn_.offsets == state.ReelOffset &&
           drawn_.blur == BlurNow(state) && drawn_.lines == state.LineWins &&
           drawn_.markedLine == markedLine_ && drawn_.triggers == triggers_;
}

// Plain row copies: every target pixel is replaced, with no blending or scaling, so a tick
// costs little more than moving the area's bytes once. The canvas is written row after row, all
// five reels' pieces of a row together, so its bytes are stored in the order they lie.
void ReelArea::PaintReels(const MachineState& state) {
    const int cell = kCellSize * scale_;
    const int height = kAreaHeight * scale_;
    const std::size_t rowBytes = static_cast<std::size_t>(cell) * 4;
    const std::array<int, kReelCount> blur = BlurNow(state);
    if (blurring_.valid() && *std::max_element(blur.begin(), blur.end()) > 0) TakeBlurredCopies();

    // Where each reel's cells begin on the canvas, and the rows of the picture shown from there.
    struct Piece {
        int top;
        const uchar* rows;  // null: no picture, the canvas keeps what it has
        qsizetype stride;
    };
    std::array<std::array<Piece, kCellCount>, kReelCount> pieces{};
    for (std::size_t r = 0; r < kReelCount; ++r) {
        const SymbolPictures* smeared =
            blur[r] > 0 ? &Blurred[static_cast<std::size_t>(blur[r] - 1)] : nullptr;
        for (std::size_t c = 0; c < kCellCount; ++c) {
            const QImage* chosen = &Ekran[r][c];
            if (smeared != nullptr && !(*smeared)[cellSymbol_[r][c]].isNull())
                chosen = &(*smeared)[cellSymbol_[r][c]];
            const int top = (state.ReelOffset[r] + kCellSize * static_cast<int>(c)) * scale_;
            pieces[r][c] = {top, chosen->isNull() ? nullptr : chosen->constBits(),
                            chosen->bytesPerLine()};
        }
    }

    // Raw rows, taken once: QImage::scanLine checks for sharing on every call.
    uchar* const canvas = canvas_.bits();
    const qsizetype canvasStride = canvas_.bytesPerLine();
    std::array<std::size_t, kReelCount> showing{};  // the cell each reel shows on row y
    for (int y = 0; y < height; ++y) {
        uchar* const row = canvas + y * canvasStride;
        for (std::size_t r = 0; r < kReelCount; ++r) {
            std::size_t& c = showing[r];
            while (c + 1 < kCellCount && pieces[r][c + 1].top <= y) ++c;
            const Piece& piece = pieces[r][c];
            const int line = y - piece.top;
            if (piece.rows == nullptr || line < 0 || line >= cell) continue;
            std::memcpy(row + static_cast<qsizetype>(r) * static_cast<qsizetype>(rowBytes),
                        piece.rows + line * piece.stride, rowBytes);
        }
    }
    drawn_ = {pictures_, state.ReelOffset, blur, {}};
    update();
}

std::array<QPoint, 7> WinLinePoints(int line) {
    const Payline& rows = PaylineTable[static_cast<std::size_t>(line - 1)];
    std::array<QPoint, 7> points;
    points[0] = QPoint(10, CentreY(rows[0]));
    for (int k = 0; k < kReelCount; ++k)
        points[static_cast<std::size_t>(k + 1)] =
            QPoint(CentreX(k), CentreY(rows[static_cast<std::size_t>(k)]));
    points[6] = QPoint(615, CentreY(rows[4]));
    return points;
}

// Everything dark is drawn before anything red, so where lines and frames cross they stay red
// and the dark edge only outlines the whole drawing: over red art (x2, the cup, the fries box,
// the Bonus rim) a line still has a border. The frames say which symbols paid when many lines
// cross.
void ReelArea::DrawWinLines(const MachineState& state) {
    std::vector<QPolygonF> lines;
    for (int n = 1; n <= kLineCount; ++n) {
        if (!state.LineWins[static_cast<std::size_t>(n - 1)]) continue;
        const auto points = WinLinePoints(n);
        lines.emplace_back(QPolygon(QList<QPoint>(points.begin(), points.end())));
        drawn_.lines[static_cast<std::size_t>(n - 1)] = 1;
    }
    std::vector<QRectF> frames, triggers;
    const CellFlags paid = PaidCells(state);
    for (int r = 0; r < kReelCount; ++r)
        for (int row = 1; row <= kRowCount; ++row) {
            const auto reel = static_cast<std::size_t>(r);
            const auto cell = static_cast<std::size_t>(row);
            if (paid[reel][cell]) frames.push_back(CellFrame(r, row, kFrameInset));
            if (triggers_[reel][cell]) triggers.push_back(CellFrame(r, row, kTriggerInset));
        }
    drawn_.triggers = triggers_;
    // A single line needs no telling apart: it is drawn exactly as the others would be.
    const bool glow = lines.size() > 1 && markedLine_ >= 1 && markedLine_ <= kLineCount &&
                      state.LineWins[static_cast<std::size_t>(markedLine_ - 1)];
    drawn_.markedLine = markedLine_;
    if (lines.empty() && triggers.empty()) {
        update();
        return;
    }

    QPainter painter(&canvas_);
    painter.setRenderHint(QPainter::Antialiasing);
    // A point names a pixel: the pen runs through the pixel's middle, so a straight line of odd
    // width covers whole pixels at every device-pixel ratio and only slopes are smoothed.
    painter.translate(0.5, 0.5);
    painter.setBrush(Qt::NoBrush);
    if (glow) {
        const auto points = WinLinePoints(markedLine_);
        painter.setPen(QPen(kGlow, kGlowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon(QList<QPoint>(points.begin(), points.end())));
    }
    // First every dark edge, one pixel wider on each side, then every colour over them.
    const struct {
        QColor line, trigger;
        qreal widen;
    } passes[] = {{kLineEdge, kLineEdge, 2.0}, {QColor(Qt::red), kTriggerGreen, 0.0}};
    const auto pen = [](const QColor& colour, qreal width) {
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    for (const auto& pass : passes) {
        painter.setPen(pen(pass.trigger, kTriggerWidth + pass.widen));
        for (const QRectF& frame : triggers) painter.drawRoundedRect(frame, 10, 10);
        painter.setPen(pen(pass.line, kFrameWidth + pass.widen));
        for (const QRectF& frame : frames) painter.drawRoundedRect(frame, 8, 8);
        painter.setPen(pen(pass.line, kLineWidth + pass.widen));
        for (const QPolygonF& line : lines) painter.drawPolyline(line);
    }
    // The marked line once more on top, edged, so it runs unbroken across the others, and its
    // paid cells framed apart.
    if (glow) {
        const auto points = WinLinePoints(markedLine_);
        const QPolygon marked(QList<QPoint>(points.begin(), points.end()));
        for (const auto& pass : passes) {
            painter.setPen(pen(pass.line, kLineWidth + pass.widen));
            painter.drawPolyline(marked);
        }
        std::vector<QRectF> named;
        const CellFlags run = PaidCellsOfLine(state, markedLine_);
        for (int r = 0; r < kReelCount; ++r)
            for (int row = 1; row <= kRowCount; ++row)
                if (run[static_cast<std::size_t>(r)][static_cast<std::size_t>(row)])
                    named.push_back(CellFrame(r, row, kFrameInset));
        for (const QColor& colour : {kLineEdge, kNamedFrame}) {
            painter.setPen(pen(colour, kNamedFrameWidth + (colour == kLineEdge ? 2.0 : 0.0)));
            for (const QRectF& frame : named) painter.drawRoundedRect(frame, 8, 8);
        }
    }
    update();
}

bool ReelArea::BlurringWanted() const {
    return Blurred[0][1].isNull() && !blurring_.valid() && !Image[1].isNull();
}

void ReelArea::StartBlurring() {
    if (!BlurringWanted()) return;  // queued by an earlier paint too
    blurring_ = std::async(std::launch::async, [sharp = Image, scale = scale_] {
        return BlurredSymbols(sharp, scale);
    });
}

void ReelArea::TakeBlurredCopies() {
    if (blurring_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Blurred = blurring_.get();
}

void ReelArea::paintEvent(QPaintEvent*) {
    // Started by a timer, so the first frame reaches the screen before the second thread starts
    // (meanwhile the other core is the window system's, which shows that frame), and a pause
    // holds it back like the game's own timers.
    if (BlurringWanted()) blurringStart_.start();
    QPainter painter(this);
    // On a screen of fractional ratio the canvas (made at the next whole one) is scaled down:
    // smoothly, or the lines' slopes come out jagged again.
    if (devicePixelRatioF() != scale_) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, kAreaWidth, kAreaHeight), canvas_);
}

}  // namespace zebrovanta
