#include "FittedLabel.h"

#include <QLabel>
#include <QPalette>

#include "kit/Artwork.h"
#include "kit/Picture.h"
#include "kit/Sound.h"

namespace zebrovanta {

QLabel* MakeFittedLabel(QWidget* parent, int left, int top, int pixelSize,
                        const QColor& background) {
    auto* label = new QLabel(parent);
    // Sized by its text (SetFittedText): shown while still empty, it measures no font.
    label->setGeometry(left, top, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(GameFont(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    if (background.alpha() != 0) {
        // A badge: a deeper red, which reads at better than 4.5:1 on its ground where the
        // plain red reads at 3.7:1 on yellow, and a one-pixel rim of it, so the badge stands
        // apart from a drink of its own colour (the golden beer).
        palette.setColor(QPalette::WindowText, kBadgeInk);
        palette.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setPalette(palette);
    label->hide();
    return label;
}

void SetFittedText(QLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();  // QWidget::adjustSize keeps the position
}

void SetFittedPixelSize(QLabel& label, int pixelSize) {
    QFont font = label.font();
    font.setPixelSize(pixelSize);
    label.setFont(font);
    label.adjustSize();
}

QString ShownText(const QLabel& label) { return label.isHidden() ? QString() : label.text(); }

void UncoverInTurn(QWidget& window, BlockingPause& pause, const std::vector<Uncovered>& values,
                   int stepMs, int lingerMs, const UncoverCues& cues, const QString& busy) {
    PlaySound(window, cues.Whole);
    for (const Uncovered& value : values) {
        PlaySound(window, cues.Step);
        pause(window, stepMs, busy);
        SetFittedText(*value.label, value.text);
        value.label->show();
        PlaySound(window, cues.Reveal);
        Picture::ShowWhichAct(window);  // a screen reader reads the value uncovered
    }
    PlaySound(window, cues.Linger);
    pause(window, lingerMs, busy);
}

}  // namespace zebrovanta
