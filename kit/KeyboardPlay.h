#pragma once
// How a window is played by keyboard, beyond a focused button's Space and Return (Picture):
// the order Tab follows, the keys that press a button wherever the focus is, and the arrow keys
// that carry the focus across a window of like buttons (the bottles, the glasses).

#include <initializer_list>

class QKeyEvent;
class QWidget;

namespace zebrovanta {

// Tab and Shift+Tab visit the components in this order (those that act now, see Picture).
void SetTabOrder(std::initializer_list<QWidget*> order);

// Tab's round on a window (its focusNextPrevChild): the buttons that act now and take the focus
// by Tab, in Tab's order, and then none (the window itself, where Space and Return are the
// window's own keys), so a full round ends where the window opened. Returns true.
bool MoveFocusRound(QWidget& window, bool forward);

// A key a button of the window answers to (Picture::SetKeys) presses that button, as a click
// on it; a held key's repeats do nothing. Returns whether the key belonged to a button.
bool PressButtonOfKey(QWidget& window, const QKeyEvent& event);

// Left and Right carry the focus to the previous or next button that acts, in Tab's order and
// round the end; Up and Down to the nearest one in the row above or below. With no button
// focused the first key focuses the first (Right, Down) or the last (Left, Up). Returns whether
// the key was an arrow.
bool MoveFocusByArrow(QWidget& window, const QKeyEvent& event);

}  // namespace zebrovanta
