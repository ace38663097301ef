#include "Unit2.h"

#include <QFile>
#include <QGuiApplication>
#include <QShowEvent>

#include "LegendLayout.h"
#include "Readings.h"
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
    // The legend is one picture; a screen reader reads its pays, lines and rules as a list, a
    // sentence an item, so the player moves through it instead of hearing minutes of one text.
    Image1->setAccessibleName("Легенда");
    QStringList items;
    for (const std::string& item : PayTableItems()) items << QString::fromStdString(item);
    Image1->ReportItems(items);
    const QRect corner = legend::kPageButton;
    PageButton = new Picture(this, corner.left(), corner.top(), corner.width(), corner.height());
    PageButton->MakeButton("ПРАВИЛА");
    PageButton->SetKeys({Qt::Key_PageDown, Qt::Key_PageUp});
    connect(PageButton, &Picture::clicked, this, &TForm2::PageButtonClick);
}

// The legend is decoded the first time the table is opened, not at start-up, where it would
// delay the machine's first appearance for a picture most runs never show; the rules page the
// first time it is turned to.
void TForm2::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (pays_.isNull()) pays_ = DecodePage("legend");
    if (!event->spontaneous()) ShowPage(false);
}

void TForm2::PageButtonClick() { ShowPage(!rulesShown_); }

void TForm2::ShowPage(bool rules) {
    if (rules && rules_.isNull()) rules_ = DecodePage("rules");
    rulesShown_ = rules;
    Image1->setPicture(rules ? rules_ : pays_);
    PageButton->setPicture(rules ? pagePays_ : pageRules_);
    PageButton->setAccessibleName(rules ? "ПЕЧАЛБИ" : "ПРАВИЛА");
}

}  // namespace zebrovanta
