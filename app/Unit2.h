#pragma once
// The pay table: one picture of the pays and the 50 lines, and a second page of the rules of
// play, turned by a button in the corner (or Page Up and Page Down); a screen reader reads both
// as a list of sentences. It opens on the pays; the close box or Escape ends it.

#include <QPixmap>

#include "kit/Artwork.h"
#include "kit/ModalWindow.h"

namespace zebrovanta {

class Picture;

class TForm2 : public ModalWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    Picture* Image1;
    // "ПРАВИЛА" on the pays, "ПЕЧАЛБИ" on the rules: turns to the other page.
    Picture* PageButton;
    void PageButtonClick();
    bool ShowsRules() const { return rulesShown_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage(bool rules);

    LazyArtwork pageRules_{"buttons/page_rules"};
    LazyArtwork pagePays_{"buttons/page_pays"};
    QPixmap pays_, rules_;
    bool rulesShown_ = false;
};

}  // namespace zebrovanta
