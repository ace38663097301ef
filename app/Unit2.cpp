#include "Unit2.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>

#include "LegendLayout.h"
#include "Readings.h"
#include "kit/AccessibleItems.h"
#include "kit/JpegImage.h"
#include "kit/Picture.h"

namespace zebrovanta {

namespace {

// A page of the legend, made at twice the size too so it stays sharp on dense screens.
QPixmap DecodePage(const QString& name) {
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    QFile file(":/legend/" + name + (dense ? "@2x.jpg" : ".jpg"));
    file.open(QIODevice::ReadOnly);
    QPixmap page = QPixmap::fromImage(DecodeJpeg(file.readAll()));
    page.setDevicePixelRatio(dense ? 2 : 1);
    return page;
}

}  // namespace

TForm2::TForm2(QWidget* mainWindow)
    : ModalWindow(mainWindow, "Легенда", 945, 599, Qt::white, CaptionButtons::CloseBox) {
    Image1 = new Picture(this, 0, 0, 941, 595);
    // The legend is one picture; a screen reader reads its pays, rules and lines as a list, a
    // sentence an item, so the player moves through it instead of hearing minutes of one text.
    Image1->setAccessibleName("Легенда");
    QStringList items;
    for (const std::string& item : PayTableItems()) items << QString::fromStdString(item);
    const std::vector<std::string> rules = PayTableRules();
    firstRule_ = static_cast<int>(items.indexOf(QString::fromStdString(rules.front())));
    ruleCount_ = static_cast<int>(rules.size());
    itemCount_ = static_cast<int>(items.size());
    Image1->ReportItems(items);
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
    const QRect corner = legend::kPageButton;
    PageButton = new Picture(this, corner.left(), corner.top(), corner.width(), corner.height());
    PageButton->MakeButton("ПРАВИЛА");
    PageButton->SetKeys({Qt::Key_PageDown, Qt::Key_PageUp});
    PageButton->setFocusPolicy(Qt::NoFocus);
    connect(PageButton, &Picture::clicked, this, &TForm2::PageButtonClick);
    tellItem_.setSingleShot(true);
    tellItem_.setInterval(0);
    connect(&tellItem_, &QTimer::timeout, this, [this] {
        if (Image1->hasFocus()) TellCurrentItem(*Image1);
    });
}

int TForm2::CurrentItem() const { return zebrovanta::CurrentItem(*Image1); }

// The legend is decoded the first time the table is opened, not at start-up, where it would
// delay the machine's first appearance for a picture most runs never show; the rules page the
// first time it is turned to.
void TForm2::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (pays_.isNull()) pays_ = DecodePage("legend");
    if (event->spontaneous()) return;
    SetCurrentItem(*Image1, 0);
    ShowPage(false);
    Image1->setFocus(Qt::OtherFocusReason);
}

// A click turns the page and puts the player on its first item.
void TForm2::PageButtonClick() { GoToItem(rulesShown_ ? 0 : firstRule_); }

bool TForm2::IsRuleItem(int item) const {
    return item >= firstRule_ && item < firstRule_ + ruleCount_;
}

void TForm2::GoToItem(int item) {
    item = std::clamp(item, 0, itemCount_ - 1);
    ShowPage(IsRuleItem(item));
    if (!Image1->hasFocus()) Image1->setFocus(Qt::OtherFocusReason);
    SetCurrentItem(*Image1, item);
}

// Page Down is the rules and Page Up the pays, each nothing where it already is; Up and Down
// walk the list, Home and End go to its ends. A key made with the focus elsewhere (after a
// click) takes it to the list first.
void TForm2::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int item = CurrentItem();
    int to = -1;
    if (plain && !event->isAutoRepeat() && event->key() == Qt::Key_PageDown) {
        if (rulesShown_) return;
        PageButton->Press();
        return;
    }
    if (plain && !event->isAutoRepeat() && event->key() == Qt::Key_PageUp) {
        if (!rulesShown_) return;
        PageButton->Press();
        return;
    }
    if (plain) {
        switch (event->key()) {
            case Qt::Key_Down:
                to = item + 1;
                break;
            case Qt::Key_Up:
                to = item - 1;
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = itemCount_ - 1;
                break;
            default:
                break;
        }
    }
    if (to < 0) {
        ModalWindow::keyPressEvent(event);
        return;
    }
    if (!Image1->hasFocus()) {
        Image1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (to < itemCount_ && to != item) GoToItem(to);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::FocusIn) tellItem_.start();
    return ModalWindow::eventFilter(watched, event);
}

void TForm2::ShowPage(bool rules) {
    if (rules && rules_.isNull()) rules_ = DecodePage("rules");
    rulesShown_ = rules;
    Image1->setPicture(rules ? rules_ : pays_);
    PageButton->setPicture(rules ? pagePays_ : pageRules_);
    PageButton->setAccessibleName(rules ? "ПЕЧАЛБИ" : "ПРАВИЛА");
}

}  // namespace zebrovanta
