#pragma once

#include <QImage>

namespace zebrovanta::legend {

// The legend: the symbols with their pays and the 50 payline grids, drawn from the very tables
// the game evaluates with, at a scale of 1 (941 x 595) or more for dense screens.
QImage DrawLegend(int scale);

}  // namespace zebrovanta::legend
