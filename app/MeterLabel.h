#pragma once
// A meter's amount on the main window: centred bold digits over the upper band of its box. It
// looks exactly as a plain centred label, but draws the glyphs of its digits straight from the
// font instead of laying its text out: nothing else in the first frame is text, so the start-up
// then neither loads nor runs the text shaper (about 4 ms and 0.9 MB of it). An amount wider
// than the label is drawn as a plain label draws it.

#include <QLabel>

namespace zebrovanta {

class MeterLabel : public QLabel {
public:
    MeterLabel(QWidget* parent, int left, int top, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zebrovanta
