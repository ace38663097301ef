#pragma once
// While a pause holds the game still, every window shows the picture it had when the pause
// began. The window system may still ask for a part of a window to be drawn again (another
// window passed over it): that part is copied from the picture the window already holds, never
// painted anew, so a state the game set after the pause's repaint cannot show early. Repaints
// asked for meanwhile wait for the pause's end.

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace zebrovanta {

class StillFrame : public QObject {
public:
    // Takes effect on every window shown now, until it is destroyed.
    StillFrame();
    ~StillFrame() override;
    StillFrame(const StillFrame&) = delete;
    StillFrame& operator=(const StillFrame&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The windows on the screen when the pause began: their pictures are the pause's.
    std::vector<QWidget*> shown_;
    // Widgets that asked to be painted during the pause; they are asked again after it.
    std::vector<QPointer<QObject>> repaintsDue_;
};

}  // namespace zebrovanta
