#pragma once
// A picture component: shows its own copy of a pixmap at natural size, centred in the component,
// with the window showing through around it, and reports clicks. Every button of the game is one
// of these plus an enable flag kept by its window.
//
// A picture made a button knows its name (the word on it) and asks its window whether a click
// on it acts now, that is whether its flag is on. While it acts the pointer over it is a
// pointing hand and it looks pressed (drawn one pixel lower and to the right) while the mouse
// button is held on it; while it is greyed the pointer stays an arrow, it never looks pressed
// and a screen reader reads it as disabled. Clicks are reported either way: the window's handler
// asks the same flag, so what a click does is decided in one place.

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace zebrovanta {

class Picture : public QWidget, public AccessibleComponent {
    Q_OBJECT
public:
    Picture(QWidget* parent, int left, int top, int width, int height);

    // Takes a copy of the pixmap (a cheap shared copy in Qt) and repaints.
    void setPicture(const QPixmap& picture);
    // Shows an artwork picture, rendered when it is first painted or asked for.
    void setArtwork(const QString& name);
    // Shows a picture that renders when first needed, sharing its rendering with the source.
    void setPicture(const LazyArtwork& picture);
    const QPixmap& picture() const { return picture_.Get(); }
    const LazyArtwork& artwork() const { return picture_; }

    // Makes the picture a button called `name`. `acts` answers whether a click acts now; a
    // button without it always acts.
    void MakeButton(const QString& name, std::function<bool()> acts = {});
    // What it reads as its value to a screen reader: a meter's amount, an uncovered sum.
    void ReportValue(std::function<QString()> value);

    // A button whose flag is on.
    bool Acts() const;
    // Shows again whether it acts: the pointer over it, the pressed look, the state a screen
    // reader reads. Its window calls this whenever the flag may have changed.
    void ShowWhetherItActs();
    // ... for every picture of a window.
    static void ShowWhichAct(QWidget& window);
    // The mouse button is held on it and it acts.
    bool LooksPressed() const;

    QAccessible::Role AccessibleRole() const override;
    QString AccessibleValue() const override;
    bool AccessibleDisabled() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click arrives as a double-click, which Qt would hand on as one
    // more press: a picture takes a double-click as the single click it began with.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LazyArtwork picture_;
    bool button_ = false;
    std::function<bool()> acts_;
    std::function<QString()> value_;
    bool shownActing_ = false;  // what the pointer and a screen reader were last shown
    bool pressed_ = false;      // the left button went down on it and is still held
    bool pointerInside_ = false;
};

}  // namespace zebrovanta
