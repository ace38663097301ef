#pragma once
// The recall: the player's record of the run, game by game, newest first. Each game shows its
// number, time of day, stake, win and the balance before and after, the screen of the spin in
// view drawn with the reels' own pictures and paying lines, and its steps as a list (stake,
// spins, lines, free spins, bottle, glasses, bonus win, double-up rungs). Left and Right (Page
// Down and Page Up) go to the older and newer game, Up and Down through the game's steps; F1
// opens the pay table and Escape closes it. It only reads the record: nothing of the game moves
// while it is open, and as a modal window it lets no game start.

#include <QStringList>

#include "MachineState.h"
#include "app/MotionBlur.h"
#include "kit/ModalWindow.h"

class QLabel;
class QListWidget;

namespace zebrovanta {

class ReelArea;
class TForm2;

class RecallWindow : public ModalWindow {
    Q_OBJECT
public:
    // The record is read from `state`; the screens are drawn with `symbols`, the main window's
    // own symbol pictures; F1 shows `payTable`.
    RecallWindow(QWidget* mainWindow, const MachineState& state, const SymbolPictures& symbols,
                 TForm2* payTable);

    // The game in view, counted back from the newest (0); and the step in view.
    std::size_t GameShown() const { return game_; }
    int StepShown() const;
    void ShowGame(std::size_t back);
    void ShowStep(int item);

    QListWidget* Games;  // one sentence a game, newest first
    QListWidget* Steps;  // the steps of the game in view
    ReelArea* Reels;     // the screen of the spin the step belongs to
    QLabel* Heading;
    QLabel* GameLine;  // number and time of day
    QLabel* Figures;   // stake, win, balance before and after
    QLabel* Notes;     // the keys, and how many old games the record let go

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own keys; true when the key was one.
    bool TakeKey(const QKeyEvent& event);
    void DrawSpin(std::size_t spin);

    const MachineState& state_;
    TForm2* payTable_;
    std::size_t game_ = 0;
    std::vector<std::size_t> itemSpin_;  // the spin step of each item of the game in view
};

}  // namespace zebrovanta
