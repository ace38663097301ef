#include "Unit2.h"

#include <QFile>
#include <QGuiApplication>

#include "app/JpegImage.h"
#include "app/Picture.h"

namespace zebrovanta {

TForm2::TForm2(QWidget* mainWindow)
    : ModalWindow(mainWindow, "Легенда", 945, 599, Qt::white, CaptionButtons::CloseBox) {
    Image1 = new Picture(this, 0, 0, 941, 595);
    // The legend is also made at twice the size, so it stays sharp on dense screens.
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    QFile file(dense ? ":/legend/legend@2x.jpg" : ":/legend/legend.jpg");
    file.open(QIODevice::ReadOnly);
    QPixmap legend = QPixmap::fromImage(DecodeJpeg(file.readAll()));
    legend.setDevicePixelRatio(dense ? 2 : 1);
    Image1->setPicture(legend);
}

}  // namespace zebrovanta
