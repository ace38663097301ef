#pragma once
// The double-up window "Дубъл": the player gambles the last line win on vodka or beer up a ladder
// of seven rungs, may collect at any moment and has one joker per run. The rules live in
// game/DoubleUp.h; this window draws the game, switches its two timers and closes itself when
// the game ends.

#include <array>
#include <cstdint>

#include "DoubleUp.h"
#include "MachineState.h"
#include "RandomSource.h"
#include "kit/Artwork.h"
#include "kit/ModalWindow.h"
#include "kit/Pause.h"

class QFrame;
class QLabel;
class QTimer;

namespace zebrovanta {

class Picture;
class TForm1;

class TForm6 : public ModalWindow {
    Q_OBJECT
public:
    TForm6(MachineState& state, RandomSource& random, BlockingPause& pause, TForm1& mainWindow);

    // The double-up's variables, kept for the whole run: the column of drinks, the last guess
    // and the blink count carry over from one game to the next.
    DoubleUp Game;
    // What goes back to the balance when the window closes: the amount at stake.
    std::int64_t& DoubleResult = Game.DoubleResult;

    Picture* Image1;  // ВОДКА: guess vodka
    Picture* Image2;  // БИРА: guess beer
    Picture* Image3;  // ЗАПИС: collect
    Picture* Image4;  // ЖОКЕР: the joker, hidden for the rest of the run once used
    Picture* Image5;  // the win box; a click collects
    QFrame* Shape1;   // red bar above ВОДКА
    QFrame* Shape2;   // red bar above БИРА
    // Whether the bar above the drink is lit.
    bool BarLit(Drink drink) const;
    QLabel* Label1;  // the amount at stake, inside the win box
    // The column of drinks drawn, newest on top: List[0] is List1. A click on a slot collects.
    std::array<Picture*, kHistorySlots> List;
    LazyArtwork ImageVodka;  // the tags the column shows
    LazyArtwork ImageBira;
    // The ladder, bottom to top: rung k shows on panel k.
    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* Panel3;
    QLabel* Panel4;
    QLabel* Panel5;
    QLabel* Panel6;
    QLabel* Panel7;
    QTimer* Timer1;  // blinks the two bars, faster with every rung won
    QTimer* Timer2;  // makes the window wander once the sixth rung is won

    // Handlers.
    void FormShow();
    void Image1Click();  // guess vodka
    void Image2Click();  // guess beer
    void Image3Click();  // collect
    void Image4Click();  // the joker
    void Timer1Timer();
    void Timer2Timer();
    void FormClose();

    // Every way of closing (collect, the close box, the end of a game) comes through here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Guess(Drink drink);
    // Draws what a rung decided: the column, the panel lime or maroon, the amount, the timers.
    void ShowStep(const StepResult& step);
    void ShowHistory();
    void LightBarAbove(Drink drink);
    // Tells a screen reader what decided the rung (the drink drawn, the joker) and what it did.
    void AnnounceStep(const StepResult& step, const QString& cause);
    QString DrinkName(Drink drink) const;
    // A game that has ended shows at once and stays on screen through its pauses; then the
    // window closes.
    void EndGame(std::initializer_list<int> pausesMs);
    QLabel* PanelOfStep(int step) const;

    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
    TForm1& Form1;
};

}  // namespace zebrovanta
