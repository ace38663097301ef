#pragma once
// The frame shared by the five windows the main window shows modally: a fixed client size and
// colour, a caption, either a close box or no caption buttons at all, centred on the main window
// the first time (Qt keeps its top-left corner on the screen) and reopening where it last closed.
// It has no minimise button, and comes back if minimised anyway: out of sight it would leave the
// machine blocked with nothing on screen to answer.
// Every way of closing one comes through done(), which first lets the input the player made
// before it reach the program while the window still blocks the others (see InputGate).
// Each opens with no button focused; its buttons' own keys press them (Picture::SetKeys), and
// where its buttons stand in rows the arrow keys carry the focus across them.

#include <QColor>
#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

namespace zebrovanta {

class ModalWindow : public QDialog {
    Q_OBJECT
public:
    enum class CaptionButtons { CloseBox, None };

    ModalWindow(QWidget* mainWindow, const QString& caption, int clientWidth, int clientHeight,
                const QColor& colour, CaptionButtons buttons);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tells what to do in the window once it has the keyboard, after the screen reader has
    // heard of the activation: the window's name is spoken first and the prompt follows it.
    // Told after a second at the latest, should the window never be activated, and at once when
    // the player presses a key or clicks before it.
    void TellWhenActive(const std::vector<std::string>& phrases);
    // The arrow keys move the focus among the window's buttons (the bottles, the glasses).
    void LetArrowsMoveFocus() { arrowsMoveFocus_ = true; }

private:
    bool arrowsMoveFocus_ = false;
    std::vector<std::string> prompt_;
    QTimer promptDue_;
    void TellPrompt();
    void TellPromptIfActive();
};

}  // namespace zebrovanta
