/*
 * Builds the children a list component shows a screen reader, one read-only interface per
 * sentence, and tracks which of them is current. ItemOf creates and registers them on demand and
 * stores their Qt ids in a property of the widget, in list order, so IndexOfItem can turn an
 * interface back into its position. The current index is a second property, which the items read
 * for their focused state and TellCurrentItem sends out as a focus event.
 */
#include "AccessibleItems.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "kit/Accessible.h"

namespace zebrovanta {

namespace {

constexpr const char* kItems = "zebrovantaAccessibleItems";
constexpr const char* kCurrent = "zebrovantaCurrentItem";

// One sentence of the list; it asks its component for the words on every question, so the
// words are always the component's own.
class ItemInterface : public QAccessibleInterface {
public:
    ItemInterface(QWidget* component, int index) : component_(component), index_(index) {}

    // The index has no lower check because ItemOf numbers items from 0. An item past the end of a
    // list that has shrunk turns invalid, though its id stays stored.
    bool isValid() const override { return component_ != nullptr && index_ < Items().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return component_ ? component_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return component_ ? QAccessible::queryAccessibleInterface(component_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Items().value(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = component_ == nullptr || !component_->isVisible();
        state.focusable = true;
        state.focused =
            component_ != nullptr && component_->hasFocus() && CurrentItem(*component_) == index_;
        return state;
    }
    // A band of the component, the items top to bottom in order.
    QRect rect() const override {
        if (!component_) return {};
        const int count = static_cast<int>(Items().size());
        const QRect area(component_->mapToGlobal(QPoint(0, 0)), component_->size());
        // Multiplying before dividing makes each band start where the one before ends, with the
        // rounding spread among them: a height of 100 with 3 items gives offsets 0, 33, 66 and
        // 100. The minimum of 1 below keeps a band from vanishing when items outnumber pixels.
        const int top = area.top() + area.height() * index_ / count;
        const int bottom = area.top() + area.height() * (index_ + 1) / count;
        return QRect(area.left(), top, area.width(), std::max(1, bottom - top));
    }

private:
    QStringList Items() const {
        const auto* component = dynamic_cast<const AccessibleComponent*>(component_.data());
        return component != nullptr ? component->AccessibleItems() : QStringList();
    }

    // Clears itself when the widget is destroyed, so an item that is asked late answers as invalid
    // instead of reaching a dead component.
    QPointer<QWidget> component_;
    int index_;
};

QList<QAccessible::Id> IdsOf(const QWidget& component) {
    QList<QAccessible::Id> ids;
    for (const QVariant& id : component.property(kItems).toList()) ids << id.toUInt();
    return ids;
}

}  // namespace

QAccessibleInterface* ItemOf(QWidget& component, const QStringList& items, int index) {
    if (index < 0 || index >= items.size()) return nullptr;
    QList<QAccessible::Id> ids = IdsOf(component);
    // The stored ids only grow: with 3 stored and 5 sentences, items 3 and 4 are made and the
    // first three keep their ids.
    if (ids.size() < items.size()) {
        QVariantList kept = component.property(kItems).toList();
        for (qsizetype made = ids.size(); made < items.size(); ++made) {
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(
                new ItemInterface(&component, static_cast<int>(made)));
            ids << id;
            kept << id;
            // Qt's cache forgets an interface with its object; these have none, so they go
            // with their component.
            QObject::connect(&component, &QObject::destroyed,
                             [id] { QAccessible::deleteAccessibleInterface(id); });
        }
        component.setProperty(kItems, kept);
    }
    return QAccessible::accessibleInterface(ids.at(index));
}

// Reads 0 while the property is unset, which makes the first item current.
int CurrentItem(const QWidget& component) { return component.property(kCurrent).toInt(); }

void SetCurrentItem(QWidget& component, int index) {
    component.setProperty(kCurrent, index);
    // Without the focus the index is only stored, so nothing is spoken for a component the player
    // is not on.
    if (component.hasFocus()) TellCurrentItem(component);
}

void TellCurrentItem(QWidget& component) {
    QAccessibleEvent event(&component, QAccessible::Focus);
    event.setChild(CurrentItem(component));
    QAccessible::updateAccessibility(&event);
}

int IndexOfItem(const QWidget& component, const QAccessibleInterface* item) {
    if (item == nullptr) return -1;
    return static_cast<int>(
        IdsOf(component).indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(item))));
}

}  // namespace zebrovanta
