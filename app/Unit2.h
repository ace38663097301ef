#pragma once
// The pay table: one picture of the pays and the 50 lines, and a second page of the rules of
// play, turned by a button in the corner or by Page Down (the rules) and Page Up (the pays). A
// screen reader reads it as a list of sentences: the table opens with the list focused on its
// first item, Up and Down walk it item by item (the page follows the item), and a page turned
// by its key puts the player on that page's first item, which is spoken. The close box or
// Escape ends it.

#include <QPixmap>
#include <QTimer>

#include "kit/Artwork.h"
#include "kit/ModalWindow.h"

namespace zebrovanta {

class Picture;

class TForm2 : public ModalWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    // The legend, read as the list of its items.
    Picture* Image1;
    // "ПРАВИЛА" on the pays, "ПЕЧАЛБИ" on the rules: turns to the other page. It never takes
    // the focus, so its name changes under no screen reader's focus.
    Picture* PageButton;
    void PageButtonClick();
    bool ShowsRules() const { return rulesShown_; }
    // The item of the legend's list the player is on.
    int CurrentItem() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage(bool rules);
    // Puts the player on an item and shows the page it is on.
    void GoToItem(int item);
    bool IsRuleItem(int item) const;

    LazyArtwork pageRules_{"buttons/page_rules"};
    LazyArtwork pagePays_{"buttons/page_pays"};
    QPixmap pays_, rules_;
    bool rulesShown_ = false;
    int itemCount_ = 0;
    int firstRule_ = 0, ruleCount_ = 0;
    // Speaks the current item once the list has the focus: Qt tells a screen reader of the
    // list's own focus after the list's focus event, so the item's comes a turn later.
    QTimer tellItem_;
};

}  // namespace zebrovanta
