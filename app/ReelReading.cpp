/*
 * Answers Qt's accessibility queries about a ReelArea with a table of cells, so a screen reader
 * can walk the reels although they are painted on one canvas. Qt calls the installed factory for
 * an object, which builds a table for a reel area, and the table builds its cells. Neither keeps a
 * copy of what is shown: names, the description and rectangles are worked out from the live widget
 * at each query. Cells refer back to their table, so the table must outlive them, and its
 * destructor removes them. Rows count from 1 inside and from 0 in Qt's table interfaces.
 */
#include "ReelReading.h"

#include <QAccessibleWidget>

#include <array>

#include "Readings.h"
#include "app/ReelArea.h"

namespace zebrovanta {

namespace {

// The two classes use each other, so the cell methods that call the table are defined after it.
class ReelTable;

// One visible cell. It has no widget of its own: the table creates the fifteen once, registers
// them with Qt's accessibility cache and removes them when it goes.
class ReelCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ReelCell(ReelTable& table, int row, int reel) : table_(table), row_(row), reel_(reel) {}

    bool isValid() const override;
    // With no QObject behind a cell, its validity, window and parent all come from the table.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // The cast to the second base has to happen before the pointer becomes void*, because that
    // base lies at another address within the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return reel_; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    ReelTable& table_;
    int row_;   // 1..3
    int reel_;  // 0..4
};

class ReelTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ReelTable(ReelArea* area) : QAccessibleWidget(area, QAccessible::Table) {
        for (int row = 1; row <= kRowCount; ++row)
            for (int reel = 0; reel < kReelCount; ++reel) {
                // The table is still under construction here, which is fine because the cell only
                // stores the reference.
                auto* cell = new ReelCell(*this, row, reel);
                cells_[Index(row, reel)] = {cell, QAccessible::registerAccessibleInterface(cell)};
            }
    }
    ~ReelTable() override {
        // Deleting by id frees the cell and drops it from Qt's cache together; a plain delete
        // would leave the cache pointing at freed memory.
        for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because the constructor accepts only a ReelArea. Call this only while the
    // widget exists.
    const ReelArea& Area() const { return *static_cast<const ReelArea*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        // The description is the last spin's result, empty before the first; other kinds, such as
        // the accessible name, come from the widget.
        if (kind == QAccessible::Description) return Area().Result();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return kRowCount * kReelCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cells_[static_cast<std::size_t>(index)].cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i].cell == child) return static_cast<int>(i);
        return -1;
    }
    // Takes screen coordinates. Local point (300, 130) gives row 130 / 125 + 1 = 2 and reel 300 /
    // 125 = 2, so child 7. The bounds test must come first: division rounds towards zero, so x =
    // -1 would otherwise land on reel 0.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Area().mapFromGlobal(QPoint(x, y));
        if (!Area().rect().contains(at)) return nullptr;
        return child(Index(at.y() / kCellSize + 1, at.x() / kCellSize));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Each coordinate is checked by itself, since row 0, column 5 would otherwise become index
        // 5, the first cell of the next row.
        if (row < 0 || row >= kRowCount || column < 0 || column >= kReelCount) return nullptr;
        return child(Index(row + 1, column));
    }
    int rowCount() const override { return kRowCount; }
    int columnCount() const override { return kReelCount; }
    QString columnDescription(int column) const override {
        return "Барабан " + QString::number(column + 1);
    }
    QString rowDescription(int row) const override { return "Ред " + QString::number(row + 1); }
    // Nothing can be selected: the queries report none and the requests return false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Row by row from the top left: (1, 0) is 0, (2, 0) is 5 and (3, 4) is 14.
    static std::size_t Index(int row, int reel) {
        return static_cast<std::size_t>((row - 1) * kReelCount + reel);
    }
    struct Entry {
        ReelCell* cell;
        QAccessible::Id id;
    };
    // An entry's position is its child index, which child() and indexOfChild() both rely on.
    std::array<Entry, kRowCount * kReelCount> cells_{};
};

bool ReelCell::isValid() const { return table_.isValid(); }
QWindow* ReelCell::window() const { return table_.window(); }
QAccessibleInterface* ReelCell::parent() const { return &table_; }
QAccessibleInterface* ReelCell::table() const { return &table_; }

QString ReelCell::text(QAccessible::Text kind) const {
    // Looked up at each query, so the name follows the picture the cell holds now.
    if (kind == QAccessible::Name)
        return QString::fromUtf8(SymbolName(table_.Area().ShownSymbol(row_, reel_)));
    if (kind == QAccessible::Description)
        return "Ред " + QString::number(row_) + ", барабан " + QString::number(reel_ + 1);
    return {};
}

// Row 3, reel 4 starts at (500, 250) in the area; mapping it at each call keeps it right after the
// window moves.
QRect ReelCell::rect() const {
    const QRect cell(reel_ * kCellSize, (row_ - 1) * kCellSize, kCellSize, kCellSize);
    return QRect(table_.Area().mapToGlobal(cell.topLeft()), cell.size());
}

// Returning null for other objects leaves them to Qt's other factories.
QAccessibleInterface* Describe(const QString&, QObject* object) {
    auto* area = qobject_cast<ReelArea*>(object);
    return area != nullptr ? new ReelTable(area) : nullptr;
}

}  // namespace

void DescribeReelArea() {
    // The static's initialiser runs once, so constructing another ReelArea does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    (void)installed;
}

}  // namespace zebrovanta
