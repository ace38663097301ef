#pragma once
// What the game's windows tell a screen reader. Qt describes a plain widget by its class: a
// picture button would read as an unnamed graphic, a meter as its bare number and a window as a
// filler. This kit describes them by themselves instead:
// - a component that derives from AccessibleComponent reads as its role, its name with its value
//   ("БАЛАНС 5000", "Бутилка 2 X4") and, while a click on it would do nothing, as disabled. A
//   button has a press action, which its window system receives as the player's click (see
//   Picture), and the keys that press it as the action's key bindings;
// - a game window reads as a window whose decoration (bars, frames, amounts a box already reads)
//   is left out, and announces what changes in it through a notification, which the desktop's
//   screen reader speaks whatever has the focus.
// Names and descriptions are the widgets' own accessible name and description, written where
// their windows build them.

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

namespace zebrovanta {

// Connects the program to the desktop's accessibility bus now, instead of when a window first
// names a component. Call it right after the application is made. Where there is no session bus,
// D-Bus forks a helper to look for one, and the fork leaves every page the program has written
// to fault once more when it is next written; this early, the program has written little.
void ConnectToScreenReaders();

class AccessibleComponent {
public:
    // Makes sure Qt asks this kit for the components' descriptions (once per program).
    AccessibleComponent();
    virtual ~AccessibleComponent() = default;
    AccessibleComponent(const AccessibleComponent&) = delete;
    AccessibleComponent& operator=(const AccessibleComponent&) = delete;

    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleValue() const = 0;
    // A greyed button reads as disabled.
    virtual bool AccessibleDisabled() const = 0;
    // A button can be pressed by a screen reader; the press is the player's click on it.
    virtual bool AccessiblePressable() const { return false; }
    virtual void AccessiblePress() {}
    // The keys that press it, as the game's voice names them ("F1", "D", "Д", "интервал").
    virtual QStringList AccessibleKeys() const { return {}; }
    // A component read as a list: its items, one sentence each, in order (see
    // kit/AccessibleItems.h); none for a component read as itself.
    virtual QStringList AccessibleItems() const { return {}; }
};

// A key as the game's Bulgarian voice should say it ("интервал", "Ентър", "стрелка нагоре");
// letters, digits and function keys by their own names ("D", "Д", "1", "F1").
QString SpokenKeyName(int key);
// The keys' spoken names, each name once (Return and the keypad's Enter are both "Ентър").
QStringList SpokenKeyNames(const QList<int>& keys);

// The press action's key binding for the keys that press a button, in the form screen readers
// read ("mnemonic;shortcut;accelerator", the keys as the accelerator): ";;интервал, Ентър";
// empty for no key.
QString KeyBinding(const QStringList& keys);

// What a screen reader reads as a component's name: its name, then its value if it has one.
QString NameWithValue(const QString& name, const QString& value);

// Makes a top-level window read as `role`, without its decoration. The main window (one with
// no parent) gets the notification through which Announce speaks for it and every window it
// opens.
void DescribeWindow(QWidget& window, QAccessible::Role role);
// Leaves a component out of its window's tree: it only decorates, or repeats what another
// component reads.
void HideFromScreenReaders(QWidget& component);
// Tells a screen reader what has just changed in the window (a spin's result, a drink drawn).
// The main window's notification shows with the text as its name; it stays readable until the
// next.
void Announce(QWidget& window, const QString& text);
// The last announcement of the window's main window; empty before the first.
QString LastAnnouncement(const QWidget& window);

}  // namespace zebrovanta
