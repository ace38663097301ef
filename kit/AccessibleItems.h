#pragma once
// A component a screen reader reads as a list of items, one sentence each (the pay table): the
// items are children of their own, so the reader moves through them a sentence at a time rather
// than reading one long text. Each item lies over a band of the component, top to bottom in
// order, so a reader's review by lines meets them one a line.

#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace zebrovanta {

// The item at `index` of the component's list (made once and kept while the component lives);
// none outside the list.
QAccessibleInterface* ItemOf(QWidget& component, const QStringList& items, int index);
// Where the item is in its component's list; -1 for anything else.
int IndexOfItem(const QWidget& component, const QAccessibleInterface* item);

// The item the player stands on while the component has the focus, as a list's focused row:
// it reads as focused, and a screen reader hears it when it becomes current (the first item
// until set).
int CurrentItem(const QWidget& component);
void SetCurrentItem(QWidget& component, int index);
// Tells a screen reader that the current item has the focus, which it then speaks: call it
// once the component has the focus, after the focus event of the component itself.
void TellCurrentItem(QWidget& component);

}  // namespace zebrovanta
