#include "Picture.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

#include "kit/FocusMarks.h"
#include "kit/Sound.h"
#include "kit/WindowSystem.h"

namespace zebrovanta {

Picture::Picture(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
    setGeometry(left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setPicture(const QPixmap& picture) {
    picture_ = LazyArtwork(picture);
    update();
}

void Picture::setPicture(const LazyArtwork& picture) {
    picture_ = picture;
    update();
}

void Picture::setArtwork(const QString& name) {
    picture_ = LazyArtwork(name);
    update();
}

void Picture::MakeButton(const QString& name, std::function<bool()> acts) {
    button_ = true;
    acts_ = std::move(acts);
    setAccessibleName(name);
    shownActing_ = !Acts();  // so that the first showing sets everything
    ShowWhetherItActs();
}

void Picture::ReportValue(std::function<QString()> value) {
    value_ = std::move(value);
    shownValue_ = AccessibleValue();
}

void Picture::KeepOutOfTabRound() {
    tabStop_ = false;
    setFocusPolicy(Qt::NoFocus);
}

void Picture::SetKeys(std::initializer_list<int> keys) { keys_ = QList<int>(keys); }

void Picture::Press() {
    PlaySound(*this, PressCue(heard_ ? Acts() && heard_() : Acts()));
    emit clicked();
}

bool Picture::Acts() const { return button_ && (!acts_ || acts_()); }

void Picture::ShowWhetherItActs() {
    const QString value = AccessibleValue();
    if (value != shownValue_) {
        shownValue_ = value;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool acts = Acts();
    if (acts == shownActing_) return;
    shownActing_ = acts;
    if (acts)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Tab stops only on what acts now. A focused button that stops acting keeps the focus, so
    // the player keeps their place through a spin or a pause; a key on it does what a click does.
    setFocusPolicy(acts && tabStop_ ? Qt::TabFocus : Qt::NoFocus);
    if (pressed_) update();  // a held press stops or starts looking pressed
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Picture::ShowWhichAct(QWidget& window) {
    // The modal windows are the main window's children: each shows its own pictures.
    for (Picture* picture : window.findChildren<Picture*>())
        if (picture->window() == &window) picture->ShowWhetherItActs();
}

bool Picture::LooksPressed() const { return pressed_ && pointerInside_ && Acts(); }

QAccessible::Role Picture::AccessibleRole() const {
    if (button_) return QAccessible::Button;
    return items_.isEmpty() ? QAccessible::Graphic : QAccessible::List;
}

QString Picture::AccessibleValue() const { return value_ ? value_() : QString(); }

bool Picture::AccessibleDisabled() const { return button_ && !Acts(); }

// Never the click handler itself: a screen reader's request is answered even during a pause,
// and the click it makes must wait for the pause and pass the input rule as the mouse's would.
void Picture::AccessiblePress() { QueueClick(*this); }

QStringList Picture::AccessibleKeys() const { return SpokenKeyNames(keys_); }

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap& shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    const QSizeF size = shown.deviceIndependentSize();
    QPointF corner((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (LooksPressed()) corner += QPointF(1, 1);
    painter.drawPixmap(corner, shown);
}

// A click is a press and a release over the picture, as with any push button.
void Picture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pointerInside_ = true;
    if (pressed_) update();
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside == pointerInside_) return;
    pointerInside_ = inside;  // sliding off a held button lets it up; sliding back presses it
    update();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (stepper_)
        mousePressEvent(event);
    else
        pressed_ = false;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (click) Press();
}

// A held key's repeats do nothing, as a held mouse button does nothing more.
void Picture::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Space is the window's own key (СТАРТ on the machine) unless the player has just moved the
    // focus here and heard the button's word.
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter ||
                           (key == Qt::Key_Space && FocusMarks::SpacePressesFocused(*window()));
    if (!activates || modifiers != Qt::NoModifier) {
        event->ignore();  // the window's own keys
        return;
    }
    if (!event->isAutoRepeat()) Press();
}

}  // namespace zebrovanta
