#pragma once
// A label whose text is drawn with a thin dark outline around each glyph, so light text on a
// light ground (the yellow free-spin count on sky blue) reads at a glance. The text keeps the
// label's font, its fill colour is the palette's WindowText, and it is centred in the label.
// A screen reader reads its accessible name with its text ("Безплатни игри 10").

#include <QColor>
#include <QLabel>

#include "kit/Accessible.h"

namespace zebrovanta {

class OutlinedLabel : public QLabel, public AccessibleComponent {
public:
    // `outlineWidth` is how far the outline reaches beyond the glyphs, in pixels.
    OutlinedLabel(QWidget* parent, QColor outline, qreal outlineWidth);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleValue() const override { return text(); }
    bool AccessibleDisabled() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
    qreal outlineWidth_;
};

}  // namespace zebrovanta
