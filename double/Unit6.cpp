#include "Unit6.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "Moments.h"
#include "app/Unit1.h"
#include "double/RaisedPanel.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/KeyboardPlay.h"
#include "kit/Picture.h"
#include "kit/Sound.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

const QColor kTeal(0, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
const QColor kMaroon(128, 0, 0);

// A rung of the ladder: a raised yellow panel with its amount in red bold.
QLabel* LadderPanel(QWidget* parent, int left, int top, int width, int height, int fontPixels) {
    auto* panel = new RaisedPanel(parent);
    panel->setGeometry(left, top, width, height);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(GameFont(fontPixels));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kYellow);
    palette.setColor(QPalette::WindowText, kRed);
    panel->setPalette(palette);
    return panel;
}

void Colour(QLabel* panel, const QColor& colour) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
}

// A bar stays on the window and lights by filling itself red; unlit it lets the window show
// through. Showing and hiding it at every blink would tell a screen reader of every blink.
// Both bars are red until the first blink or guess sets them apart.
QFrame* RedBar(QWidget* parent, int left, int top) {
    auto* bar = new QFrame(parent);
    bar->setGeometry(left, top, 105, 15);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, kRed);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    HideFromScreenReaders(*bar);
    return bar;
}

void Light(QFrame* bar, bool lit) {
    if (bar->autoFillBackground() == lit) return;
    bar->setAutoFillBackground(lit);
    bar->update();
}

ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

TForm6::TForm6(MachineState& state, RandomSource& random, BlockingPause& pause, TForm1& mainWindow)
    : ModalWindow(&mainWindow, "Дубъл", 583, 536, kTeal, CaptionButtons::CloseBox),
      State(state),
      Random(random),
      Pause(pause),
      Form1(mainWindow) {
    for (std::size_t n = 0; n < List.size(); ++n) {
        List[n] = new Picture(this, 43, 23 + 30 * static_cast<int>(n), 80, 27);
        connect(List[n], &Picture::clicked, this, &TForm6::Image3Click);
        // A slot reads as the drink it shows, and a click on it collects.
        List[n]->MakeButton("Напитка " + QString::number(n + 1));
        List[n]->setAccessibleDescription("ЗАПИС");
        List[n]->ReportValue([this, n] {
            const std::optional<Drink>& drink = Game.History[n];
            return !drink ? QString() : *drink == Drink::Vodka ? "ВОДКА" : "БИРА";
        });
    }
    ImageVodka = LazyArtwork("double/tag_vodka");
    ImageBira = LazyArtwork("double/tag_bira");

    Image5 = new Picture(this, 10, 347, 146, 55);
    Image5->setArtwork("meters/pechalba");
    Label1 = new QLabel(this);
    Label1->setGeometry(16, 358, 133, 13);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(GameFont(13));
    // A palette, not a style sheet: the first style sheet costs the start-up a style of its own.
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    // The amount sits on the box: clicks on it reach the box and collect, and the box reads it.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    HideFromScreenReaders(*Label1);
    // The box reads as the amount at stake, and a click on it collects.
    Image5->MakeButton("ПЕЧАЛБА");
    Image5->setAccessibleDescription("ЗАПИС");
    Image5->ReportValue([this] { return Label1->text(); });

    Panel1 = LadderPanel(this, 284, 374, 185, 41, 27);
    Panel2 = LadderPanel(this, 284, 320, 185, 41, 27);
    Panel3 = LadderPanel(this, 284, 268, 185, 41, 27);
    Panel4 = LadderPanel(this, 284, 216, 185, 41, 27);
    Panel5 = LadderPanel(this, 284, 164, 185, 41, 27);
    Panel6 = LadderPanel(this, 284, 110, 185, 41, 27);
    Panel7 = LadderPanel(this, 226, 32, 295, 65, 48);
    for (int step = 1; step <= kLadderSteps; ++step)
        PanelOfStep(step)->setAccessibleName("Стъпало " + QString::number(step));

    Shape1 = RedBar(this, 304, 436);
    Shape2 = RedBar(this, 440, 436);

    Image1 = new Picture(this, 300, 455, 113, 64);
    Image2 = new Picture(this, 438, 455, 113, 64);
    Image3 = new Picture(this, 14, 455, 113, 64);
    Image4 = new Picture(this, 158, 455, 113, 64);
    Image1->setArtwork("double/vodka");
    Image2->setArtwork("double/bira");
    Image3->setArtwork("double/zapis");
    Image4->setArtwork("double/joker");
    // The guesses and the joker act while the game is on; ЗАПИС collects at any moment.
    Image1->MakeButton("ВОДКА", [this] { return TakesPlay(Game); });
    Image2->MakeButton("БИРА", [this] { return TakesPlay(Game); });
    Image3->MakeButton("ЗАПИС");
    Image4->MakeButton("ЖОКЕР", [this] { return TakesJoker(Game, State); });
    // V or В guesses vodka, B or Б beer, J or Ж plays the joker; Escape, Z or З collects.
    Image1->SetKeys({Qt::Key_V, u'В'});
    Image2->SetKeys({Qt::Key_B, u'Б'});
    Image3->SetKeys({Qt::Key_Escape, Qt::Key_Z, u'З'});
    Image4->SetKeys({Qt::Key_J, u'Ж'});

    Timer1 = new QTimer(this);
    Timer1->setInterval(kBlinkStartMs);
    Timer2 = new QTimer(this);
    Timer2->setInterval(kWanderIntervalMs);

    // Tab reads the window as a page: the column, the win box, then the buttons left to right.
    SetTabOrder({List[0], List[1], List[2], List[3], List[4], List[5], List[6], List[7], List[8],
                 List[9], Image5, Image3, Image4, Image1, Image2});

    connect(Image1, &Picture::clicked, this, &TForm6::Image1Click);
    connect(Image2, &Picture::clicked, this, &TForm6::Image2Click);
    connect(Image3, &Picture::clicked, this, &TForm6::Image3Click);
    connect(Image4, &Picture::clicked, this, &TForm6::Image4Click);
    connect(Image5, &Picture::clicked, this, &TForm6::Image3Click);
    connect(Timer1, &QTimer::timeout, this, &TForm6::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm6::Timer2Timer);
}

void TForm6::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm6::done(int result) {
    FormClose();
    Picture::ShowWhichAct(*this);
    ModalWindow::done(result);
}

void TForm6::FormShow() {
    Timer1->start();
    Timer2->stop();
    if (JokerOffered(State)) Image4->show();
    for (int step = 1; step <= kLadderSteps; ++step) {
        QLabel* panel = PanelOfStep(step);
        Colour(panel, kYellow);
        panel->setText(QString::number(RungAmount(State.WinAmount, step)));
        panel->setAccessibleDescription(QString());
    }
    StartDoubleUp(Game, State, Random);
    Label1->setText(QString::number(DoubleResult));
    Form1.ShowButtonStates();  // Double greys: one win is gambled once
    Timer1->setInterval(BlinkIntervalMs(0));
    ShowHistory();
    Picture::ShowWhichAct(*this);
    TellWhenActive({DoubleUpPrompt(DoubleResult, TakesJoker(Game, State))});
}

void TForm6::Image1Click() { Guess(Drink::Vodka); }
void TForm6::Image2Click() { Guess(Drink::Bira); }

// The chosen bar shows at once; what the drink did shows only after the suspense, except that a
// lost game or the top shows at once and stays on screen through both pauses.
void TForm6::Guess(Drink drink) {
    if (!TakesPlay(Game)) return;
    LightBarAbove(drink);
    repaint();
    PlaySound(*this, Cue::DoubleGuess);
    const StepResult step = PlayGuess(Game, State, Random, drink);
    if (step.GameOver) {
        PlaySound(*this, DoubleStepCue(step.Won));
        ShowStep(step);
        AnnounceStep(step, DrinkName(*Game.History[0]));
        EndGame({kGameOverPauseMs, kGuessPauseMs});
        return;
    }
    Pause(*this, kGuessPauseMs);
    PlaySound(*this, DoubleStepCue(step.Won));
    ShowStep(step);
    AnnounceStep(step, DrinkName(*Game.History[0]));
}

void TForm6::Image3Click() {
    PlaySound(*this, Cue::DoubleCollect);
    accept();
}

// The joker shows its rung at once, with no suspense.
void TForm6::Image4Click() {
    if (!TakesJoker(Game, State)) return;
    const StepResult step = PlayJoker(Game, State);
    PlaySound(*this, Cue::DoubleJoker);
    Image4->hide();
    ShowStep(step);
    AnnounceStep(step, QString::fromStdString(JokerWord()));
    if (step.GameOver) EndGame({kGameOverPauseMs});
}

void TForm6::Timer1Timer() { LightBarAbove(BlinkBars(Game)); }

void TForm6::Timer2Timer() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const ScreenRect frame = WanderStep(Random, ToScreenRect(frameGeometry()),
                                        ToScreenRect(screen->availableGeometry()));
    move(frame.Left, frame.Top);
}

void TForm6::FormClose() {
    Timer1->stop();
    Timer2->stop();
    EndDoubleUp(Game);
}

void TForm6::ShowStep(const StepResult& step) {
    ShowHistory();
    Picture::ShowWhichAct(*this);
    Colour(PanelOfStep(step.Step), step.Won ? kLime : kMaroon);
    PanelOfStep(step.Step)->setAccessibleDescription(step.Won ? "спечелено" : "загубено");
    Label1->setText(QString::number(DoubleResult));
    if (step.GameOver) {
        Timer1->stop();
        Timer2->stop();
        return;
    }
    Timer1->setInterval(BlinkIntervalMs(step.Step));
    if (step.Step == kWanderFromStep) Timer2->start();
}

void TForm6::ShowHistory() {
    for (std::size_t n = 0; n < List.size(); ++n) {
        const std::optional<Drink>& drink = Game.History[n];
        if (drink)
            List[n]->setPicture(*drink == Drink::Vodka ? ImageVodka : ImageBira);
        else
            List[n]->setPicture(QPixmap());
    }
}

void TForm6::LightBarAbove(Drink drink) {
    Light(Shape1, drink == Drink::Vodka);
    Light(Shape2, drink == Drink::Bira);
}

bool TForm6::BarLit(Drink drink) const {
    return (drink == Drink::Vodka ? Shape1 : Shape2)->autoFillBackground();
}

// What a sighted player sees a result do: the drink drawn (or the joker), won or lost, and the
// amount at stake now.
void TForm6::AnnounceStep(const StepResult& step, const QString& cause) {
    Tell(*this, {DoubleUpStepPhrase(cause.toStdString(), step.Won, DoubleResult)});
}

QString TForm6::DrinkName(Drink drink) const { return QString::fromStdString(DrinkWord(drink)); }

// Each pause repaints the window first, so the end of the game is on screen throughout.
void TForm6::EndGame(std::initializer_list<int> pausesMs) {
    for (int ms : pausesMs) Pause(*this, ms);
    accept();
}

QLabel* TForm6::PanelOfStep(int step) const {
    const std::array<QLabel*, kLadderSteps> panels{Panel1, Panel2, Panel3, Panel4,
                                                   Panel5, Panel6, Panel7};
    return panels[static_cast<std::size_t>(step - 1)];
}

}  // namespace zebrovanta
