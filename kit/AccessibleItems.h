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

}  // namespace zebrovanta
