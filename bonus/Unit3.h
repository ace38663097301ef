#pragma once
// The bottle pick, the first window of the bonus chain. Five bottles hide the multipliers 1 to 5,
// dealt anew at every show; the player picks one, the five multipliers then uncover one a second,
// and the window closes itself 11 seconds after the pick.

#include <array>

#include "BottleBonus.h"
#include "MachineState.h"
#include "RandomSource.h"
#include "kit/ModalWindow.h"
#include "kit/Pause.h"

class QLabel;

namespace zebrovanta {

class Picture;

class TForm3 : public ModalWindow {
    Q_OBJECT
public:
    TForm3(MachineState& state, RandomSource& random, BlockingPause& pause, QWidget* mainWindow);

    // The five bottles; the glass pick copies the picked one.
    Picture* Butilka1 = nullptr;
    Picture* Butilka2 = nullptr;
    Picture* Butilka3 = nullptr;
    Picture* Butilka4 = nullptr;
    Picture* Butilka5 = nullptr;
    // The multiplier of each bottle, above it; hidden until uncovered.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    Picture* Image5 = nullptr;  // "ИЗБЕРЕТЕ БУТИЛКА"

    // The deal and the pick of the bonus being played.
    BottleBonus Pick;

    void FormShow();
    void Butilka1Click() { BottleClick(1); }
    void Butilka2Click() { BottleClick(2); }
    void Butilka3Click() { BottleClick(3); }
    void Butilka4Click() { BottleClick(4); }
    void Butilka5Click() { BottleClick(5); }
    // The click on bottle k, 1..5; ignored unless the pick is open.
    void BottleClick(int bottle);
    // Uncovers the five multipliers one a second, waits six seconds and closes the window; a
    // key pressed meanwhile hears `busy`.
    void RevealBottles(const QString& busy);

    Picture& Bottle(int bottle) const { return *bottles_[static_cast<std::size_t>(bottle - 1)]; }
    QLabel& MultiplierLabel(int bottle) const {
        return *labels_[static_cast<std::size_t>(bottle - 1)];
    }

protected:
    void showEvent(QShowEvent* event) override;
    // A close request (Alt+F4, Escape) while the pick is open is refused: the bonus must not be
    // lost without a multiplier.
    void reject() override;

private:
    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
    std::array<Picture*, kBottleCount> bottles_{};
    std::array<QLabel*, kBottleCount> labels_{};
};

}  // namespace zebrovanta
