/*
 * Builds a dialog with a block of figures and three buttons, and turns the way it closes into a
 * Choice. The constructor ties each button to done() with its own value; Ask fills in the text,
 * announces it and blocks in exec() until a result comes back. Ask replaces the figures on each
 * call, so one window serves many checks.
 */
#include "RealityCheckWindow.h"

#include <QGuiApplication>
#include <QLabel>

#include "kit/Artwork.h"
#include "kit/Picture.h"
#include "kit/Speech.h"
#include "kit/TextButton.h"

namespace zebrovanta {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 330;
const QColor kBackground(0x1c, 0x2a, 0x44);

}  // namespace

RealityCheckWindow::RealityCheckWindow(QWidget* mainWindow)
    : ModalWindow(mainWindow, "Проверка", kWidth, kHeight, kBackground, CaptionButtons::CloseBox) {
    Heading = new QLabel("КОЛКО ИГРАЕТЕ", this);
    Heading->setGeometry(20, 14, kWidth - 40, 34);
    Heading->setFont(GameFont(26));
    Heading->setStyleSheet("color: #fff4c8;");
    Figures = new QLabel(this);
    Figures->setGeometry(20, 56, kWidth - 40, 180);
    Figures->setFont(GameFont(20));
    Figures->setStyleSheet("color: #fff4c8;");
    Figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const qreal ratio = qGuiApp->devicePixelRatio();
    const struct {
        // A reference to the member, so the loop below sets ImageContinue, ImageRecall and
        // ImageQuit themselves.
        Picture*& button;
        const char* word;
        int left;
        std::initializer_list<int> keys;
        Choice choice;
    } buttons[] = {
        {ImageContinue, "ПРОДЪЛЖИ", 20, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, Continue},
        {ImageRecall, "ИСТОРИЯ", 175, {Qt::Key_H, u'Х'}, Recall},
        {ImageQuit, "ИЗХОД", 330, {Qt::Key_Q, u'Я'}, Quit},
    };
    // Faces 130 wide at 20, 175 and 330 leave gaps of 25 and a margin of 20 on both sides of the
    // 480.
    for (const auto& b : buttons) {
        b.button = new Picture(this, b.left, 256, 130, 52);
        b.button->setPicture(TextButtonFace(b.word, 130, 52, ratio));
        b.button->MakeButton(b.word);
        b.button->SetKeys(b.keys);
        // The choice is captured by value because the table is gone once the constructor returns.
        connect(b.button, &Picture::clicked, this, [this, choice = b.choice] { done(choice); });
    }
    setTabOrder(ImageContinue, ImageRecall);
    setTabOrder(ImageRecall, ImageQuit);
}

RealityCheckWindow::Choice RealityCheckWindow::Ask(const SessionFigures& figures) {
    const std::vector<std::string> items = RealityCheckItems(figures);
    QString text;
    for (const std::string& item : items) text += QString::fromStdString(item) + '\n';
    Figures->setText(text.trimmed());
    Figures->setAccessibleName(Sentences(items));
    std::vector<std::string> told{"Колко играете"};
    told.insert(told.end(), items.begin(), items.end());
    told.push_back("ПРОДЪЛЖИ: Enter, ИСТОРИЯ: H, ИЗХОД: Q");
    // Told before exec(), which returns only when the window closes.
    Tell(*this, told);
    const int result = exec();
    // Any result but Recall or Quit, 0 included, counts as Continue.
    return result == Recall || result == Quit ? static_cast<Choice>(result) : Continue;
}

}  // namespace zebrovanta
