#pragma once
// Where the legend picture puts things, shared by the program that draws it and the tests that
// read it back.

#include <QRect>

namespace zebrovanta::legend {

inline constexpr int kWidth = 941;
inline constexpr int kHeight = 595;
inline constexpr int kRuleX = 566;  // the red rule between the pays and the lines
// Where the pay-table window puts its page button, on either page: both leave it white.
inline constexpr QRect kPageButton(14, 548, 120, 38);

// The square of line n's grid (1..50) for a reel (1..5) and a row (1 top .. 3 bottom). The
// grids stand in five columns of ten, lines 1-10 in the first, top to bottom. Each grid is
// 50 px wide and the next column starts 74 px on, so the 24 px between two grids hold a line
// number with white on both sides.
inline QRect GridSquare(int line, int reel, int row) {
    constexpr int kSquare = 10;
    constexpr int kColumnWidth = 74;
    constexpr int kRowHeight = 42;
    const int column = (line - 1) / 10;
    const int place = (line - 1) % 10;
    const int left = kRuleX + 25 + column * kColumnWidth + (reel - 1) * kSquare;
    const int top = 172 + place * kRowHeight + (row - 1) * kSquare;
    return QRect(left, top, kSquare, kSquare);
}

}  // namespace zebrovanta::legend
