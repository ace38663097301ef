#pragma once
// A raised panel: a label on a face of its palette's Window colour, framed by a two-pixel bevel
// that is light along the top and left edges and dark along the bottom and right, as if lit
// from the upper left. The bevel is tinted from the face, so it follows the face's colour
// whenever the palette changes. A screen reader reads it by the name its window gives it (the
// rung) with its text as the value, as an item of the ladder.

#include <QLabel>

#include "kit/Accessible.h"

namespace zebrovanta {

class RaisedPanel : public QLabel, public AccessibleComponent {
public:
    explicit RaisedPanel(QWidget* parent);

    // A rung reads as an item of the ladder, not as a loose label: Orca reads a dialog's loose
    // labels aloud whenever it opens, and the whole ladder would come before the choice to make.
    QAccessible::Role AccessibleRole() const override { return QAccessible::ListItem; }
    QString AccessibleValue() const override { return text(); }
    bool AccessibleDisabled() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zebrovanta
