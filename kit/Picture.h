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
//
// A button is played by keyboard too. While it acts it takes the focus by Tab; Return on the
// focused button, Space on one the player has just moved the focus to by key (see
// FocusMarks::SpacePressesFocused), or one of its own keys (`SetKeys`) anywhere in its window,
// is a click on it, reported through the same signal. Once the player uses the keyboard the focused
// button wears a focus mark (see FocusMarks); a mouse player never sees one. A screen reader
// presses it through its press action, which queues a click in the window system (QueueClick): the
// press waits behind a pause and passes the input rule as the player's click would.

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <initializer_list>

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
    // Makes the button a stepper, which acts on every press: the second press of a double-click
    // is a second click. Other buttons take a double-click as one click, so a nervous double
    // click never plays twice.
    void MakeStepper() { stepper_ = true; }
    // What it reads as its value to a screen reader: a meter's amount, an uncovered sum.
    void ReportValue(std::function<QString()> value);
    // What it reads as to a screen reader when its picture holds text (the legend): a list of
    // these items, one sentence each.
    void ReportItems(QStringList items) { items_ = std::move(items); }
    // Keeps the button out of Tab's round: it still acts on a click, its keys and a screen
    // reader's press (the machine's meters, which are ДУБЪЛ after a win).
    void KeepOutOfTabRound();
    // The keys that press it wherever the focus is in its window (Qt::Key values); a key from
    // the keypad counts as the same key.
    void SetKeys(std::initializer_list<int> keys);
    bool HasKey(int key) const { return keys_.contains(key); }
    // A click from the keyboard: reported as a click, whether or not it acts. A button that acts
    // sounds a soft press; a greyed one makes no sound.
    void Press();
    // A lit button whose press may still do nothing (СТАРТ with the stake above the balance):
    // the press sounds only while `heard` holds as well.
    void HearPressWhile(std::function<bool()> heard) { heard_ = std::move(heard); }

    // A button whose flag is on.
    bool Acts() const;
    // Shows again whether it acts: the pointer over it, the pressed look, whether Tab stops on
    // it, and what a screen reader reads (its state, and its name with a value that changed).
    // Its window calls this whenever the flag or the value may have changed.
    void ShowWhetherItActs();
    // ... for every picture of a window.
    static void ShowWhichAct(QWidget& window);
    // The mouse button is held on it and it acts.
    bool LooksPressed() const;

    QAccessible::Role AccessibleRole() const override;
    QString AccessibleValue() const override;
    bool AccessibleDisabled() const override;
    bool AccessiblePressable() const override { return button_; }
    void AccessiblePress() override;
    QStringList AccessibleKeys() const override;
    QStringList AccessibleItems() const override { return items_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click arrives as a double-click, which Qt would hand on as one
    // more press: a picture takes a double-click as the single click it began with, a stepper
    // as the second press it is.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Return clicks the focused button, and Space where the player moved the focus to it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    LazyArtwork picture_;
    bool button_ = false;
    bool stepper_ = false;
    bool tabStop_ = true;
    std::function<bool()> acts_;
    std::function<bool()> heard_;
    std::function<QString()> value_;
    QStringList items_;
    QList<int> keys_;
    bool shownActing_ = false;  // what the pointer and a screen reader were last shown
    QString shownValue_;        // the value a screen reader was last told
    bool pressed_ = false;      // the left button went down on it and is still held
    bool pointerInside_ = false;
};

}  // namespace zebrovanta
