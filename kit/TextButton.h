#pragma once
// A small button face drawn at run time with the game's font: a rounded plate with a word on
// it, for the few buttons that have no picture of their own (the recall, the reality check's
// choices). Lit and greyed like the pictured buttons.

#include <QPixmap>
#include <QString>

namespace zebrovanta {

QPixmap TextButtonFace(const QString& word, int width, int height, qreal devicePixelRatio,
                       bool lit = true);

}  // namespace zebrovanta
