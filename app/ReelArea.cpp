#include "ReelArea.h"

#include <QAccessible>
#include <QPainter>

#include <cstring>

#include "Paylines.h"
#include "app/ReelReading.h"

namespace zebrovanta {

namespace {

constexpr int kAreaWidth = kReelCount * kCellSize;  // 625
constexpr int kAreaHeight = kRowCount * kCellSize;  // 375

// Centre of a reel's column (reel 0..4) and of a row (1..3), in area coordinates.
constexpr int CentreX(int reel) { return 62 + kCellSize * reel; }
constexpr int CentreY(int row) { return 62 + kCellSize * (row - 1); }

}  // namespace

ReelArea::ReelArea(QWidget* parent, int scale)
    : QWidget(parent),
      canvas_(kAreaWidth * scale, kAreaHeight * scale, QImage::Format_RGB32),
      scale_(scale) {
    setGeometry(83, 56, kAreaWidth, kAreaHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setDevicePixelRatio(scale);
    canvas_.fill(QColor(0xA6, 0xCA, 0xF0));
    DescribeReelArea();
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
            if (v >= 1 && v <= kSymbolCount) Ekran[r][c] = Image[v];
            symbols_[r][c] = v;
        }
    ++pictures_;
}

bool ReelArea::Shows(const MachineState& state) const {
    return drawn_.pictures == pictures_ && drawn_.offsets == state.ReelOffset &&
           drawn_.lines == state.LineWins;
}

// Plain row copies: every target pixel is replaced, with no blending or scaling, so a tick
// costs little more than moving the area's bytes once.
void ReelArea::PaintReels(const MachineState& state) {
    const int cell = kCellSize * scale_;
    const int height = kAreaHeight * scale_;
    const std::size_t rowBytes = static_cast<std::size_t>(cell) * 4;
    // Raw rows, taken once: QImage::scanLine checks for sharing on every call.
    uchar* const canvas = canvas_.bits();
    const qsizetype canvasStride = canvas_.bytesPerLine();
    for (std::size_t r = 0; r < kReelCount; ++r) {
        uchar* const column = canvas + static_cast<qsizetype>(r) * static_cast<qsizetype>(rowBytes);
        for (std::size_t c = 0; c < kCellCount; ++c) {
            const QImage& picture = Ekran[r][c];
            if (picture.isNull()) continue;
            const uchar* const source = picture.constBits();
            const qsizetype sourceStride = picture.bytesPerLine();
            const int top = (state.ReelOffset[r] + kCellSize * static_cast<int>(c)) * scale_;
            const int first = std::max(0, -top);
            const int last = std::min(cell, height - top);
            for (int y = first; y < last; ++y)
                std::memcpy(column + (top + y) * canvasStride, source + y * sourceStride, rowBytes);
        }
    }
    drawn_ = {pictures_, state.ReelOffset, {}};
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

void ReelArea::DrawWinLines(const MachineState& state) {
    QPainter painter(&canvas_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int n = 1; n <= kLineCount; ++n) {
        if (!state.LineWins[static_cast<std::size_t>(n - 1)]) continue;
        const auto points = WinLinePoints(n);
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        drawn_.lines[static_cast<std::size_t>(n - 1)] = 1;
    }
    update();
}

void ReelArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

}  // namespace zebrovanta
