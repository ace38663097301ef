#include "Unit2.h"

#include <QFile>
#include <QGuiApplication>

#include "Readings.h"
#include "kit/JpegImage.h"
#include "kit/Picture.h"

namespace zebrovanta {

TForm2::TForm2(QWidget* mainWindow)
    : ModalWindow(mainWindow, "Легенда", 945, 599, Qt::white, CaptionButtons::CloseBox) {
    Image1 = new Picture(this, 0, 0, 941, 595);
    // The legend is one picture; a screen reader reads its pays and lines as a list, a sentence
    // an item, so the player moves through it instead of hearing minutes of one text.
    Image1->setAccessibleName("Легенда");
    QStringList items;
    for (const std::string& item : PayTableItems()) items << QString::fromStdString(item);
    Image1->ReportItems(items);
}

// The legend is decoded the first time the table is opened, not at start-up, where it would
// delay the machine's first appearance for a picture most runs never show.
void TForm2::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (decoded_) return;
    decoded_ = true;
    // The legend is also made at twice the size, so it stays sharp on dense screens.
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    QFile file(dense ? ":/legend/legend@2x.jpg" : ":/legend/legend.jpg");
    file.open(QIODevice::ReadOnly);
    QPixmap legend = QPixmap::fromImage(DecodeJpeg(file.readAll()));
    legend.setDevicePixelRatio(dense ? 2 : 1);
    Image1->setPicture(legend);
}

}  // namespace zebrovanta
