#pragma once
// The bonus win window, the last of the bonus chain: it announces the win and how it was
// reached, and closes on OK (or Return, Space, Escape). It only shows; the spin cycle credits
// the same amount afterwards.

#include "MachineState.h"
#include "kit/ModalWindow.h"

class QLabel;

namespace zebrovanta {

class Picture;

class TForm5 : public ModalWindow {
    Q_OBJECT
public:
    TForm5(MachineState& state, QWidget* mainWindow);

    Picture* Image1 = nullptr;  // "ВИЕ СПЕЧЕЛИХТЕ"
    QLabel* Label1 = nullptr;   // the bonus win
    QLabel* Label2 = nullptr;   // prize x multiplier x bet = win
    Picture* Image2 = nullptr;  // OK

    void FormShow();
    void Image2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // A close request (Alt+F4, Escape) counts as OK.
    void reject() override;

private:
    MachineState& State;
};

}  // namespace zebrovanta
