#pragma once

#include <QImage>
#include <QStringList>

#include <array>

namespace zebrovanta::legend {

// The legend: the symbols with their pays and the 50 payline grids, drawn from the very tables
// the game evaluates with, at a scale of 1 (941 x 595) or more for dense screens.
QImage DrawLegend(int scale);

// The legend's second page, the rules of play: what the special symbols do, the 50 paid lines,
// the free spins, the bonus chain and the double-up, in the words of the game's own items
// (SpecialSymbolItems, PayTableRules), each section beside its pictures. The same size as the
// first page; its bottom-left corner (RulesPageButton) is left for the window's page button.
QImage DrawRules(int scale);

// What the legend prints for one paying symbol: its picture, its name under it and its pays
// under that, "run - pay" from the run of five down to the shortest run that pays.
struct PayColumn {
    QString art;
    QString name;
    QStringList pays;
};
// The drinks' row and then the foods' row, each left to right, exactly as DrawLegend prints them.
std::array<PayColumn, 10> PayColumns();

}  // namespace zebrovanta::legend
