#include "Unit5.h"

#include <QLabel>
#include <QShowEvent>

#include "Moments.h"
#include "SpinCycle.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"
#include "kit/Sound.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

QLabel* AnnouncementLabel(QWidget* parent, int left, int top, int width, int height,
                          int pixelSize) {
    auto* label = new QLabel(parent);
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(GameFont(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

}  // namespace

TForm5::TForm5(MachineState& state, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 485, 296, Qt::yellow, CaptionButtons::None), State(state) {
    Image1 = new Picture(this, 86, 15, 308, 31);
    Image1->setArtwork("bonus/you_won");
    Image1->setAccessibleName("ВИЕ СПЕЧЕЛИХТЕ");
    Label1 = AnnouncementLabel(this, 10, 68, 469, 73, 64);
    Label2 = AnnouncementLabel(this, 6, 176, 469, 39, 32);
    Image2 = new Picture(this, 176, 249, 128, 29);
    Image2->setArtwork("bonus/ok");
    Image2->MakeButton("OK");
    Image2->SetKeys({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space});
    connect(Image2, &Picture::clicked, this, &TForm5::Image2Click);
}

void TForm5::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm5::FormShow() {
    const QString win = QString::number(BonusWin(State));
    Label1->setText(win);
    Label2->setText(QString("%1 x %2 x %3 = %4")
                        .arg(State.GlassPrize)
                        .arg(State.BonusMultiplier)
                        .arg(State.LineBet)
                        .arg(win));
    TellWhenActive({BonusWinPhrase(BonusWin(State)), OkKeyPhrase()});
    PlaySound(*this, WinCue(BonusWin(State), State.TotalBet));
}

void TForm5::Image2Click() { accept(); }

void TForm5::reject() { Image2Click(); }

}  // namespace zebrovanta
