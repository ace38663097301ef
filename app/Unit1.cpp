#include "Unit1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "LineEvaluation.h"
#include "MachineStart.h"
#include "Readings.h"
#include "SoundCues.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"
#include "app/MessageLine.h"
#include "app/MeterLabel.h"
#include "app/OutlinedLabel.h"
#include "app/ReelArea.h"
#include "app/Unit2.h"
#include "bonus/Unit3.h"
#include "bonus/Unit4.h"
#include "bonus/Unit5.h"
#include "double/Unit6.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/KeyboardPlay.h"
#include "kit/Picture.h"
#include "kit/Placement.h"
#include "kit/Sound.h"
#include "kit/Speech.h"
#include "kit/WinShow.h"

namespace zebrovanta {

namespace {

constexpr const char* kSymbolArt[kSymbolCount + 1] = {"",
                                                      "symbols/kartofi",
                                                      "symbols/nadenitsa",
                                                      "symbols/salata",
                                                      "symbols/kebapche",
                                                      "symbols/kafe",
                                                      "symbols/bira",
                                                      "symbols/vino",
                                                      "symbols/koniak",
                                                      "symbols/rakia",
                                                      "symbols/vodka",
                                                      "symbols/bonus",
                                                      "symbols/skater",
                                                      "symbols/x2",
                                                      "symbols/x5",
                                                      "symbols/x10"};

// The stake as the meters show it: lines, stake per line, total stake.
std::string StakeOf(const MachineState& state) {
    return StakePhrase(state.LineCount, state.LineBet, state.TotalBet);
}

bool IsPlain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Keys 1 to 5, the keypad's too, read reels 1 to 5; 0 for any other key.
int ReelOfKey(const QKeyEvent& event) {
    if (!IsPlain(event) || event.key() < Qt::Key_1 || event.key() > Qt::Key_5) return 0;
    return event.key() - Qt::Key_0;
}

// R, or Р in a Cyrillic layout, repeats the last result in full.
bool IsRepeatKey(const QKeyEvent& event) {
    return event.modifiers() == Qt::NoModifier && !event.isAutoRepeat() &&
           (event.key() == Qt::Key_R || event.key() == u'Р');
}

}  // namespace

// Built in the order a screen reader meets the parts: the meters, the controls, the reels and
// their free-spin count, the banknotes, the message line.
TForm1::TForm1() {
    SetUpFrame();
    BuildMeters();
    BuildControls();
    BuildReelArea();
    BuildBanknotes();
    BuildMessageLine();
    BuildShow();
    MakeTelling();
    MakeKeys();
    BuildTimers();
    BuildRecordControls();
}

// The window itself: a fixed size, in the middle of the screen, sky blue.
void TForm1::SetUpFrame() {
    setWindowTitle("Zebrovanta");
    setWindowIcon(QIcon(Artwork("main/cherries", qGuiApp->devicePixelRatio())));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(785, 650);
    // The machine opens in the middle of the screen, its title bar on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(KeepCornerInside(screen->availableGeometry().center() - rect().center(),
                              screen->availableGeometry()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setFont(GameFont(11));
}

// The five meter boxes and, over them, their amounts. Every picture renders when first painted:
// the first frame makes only what it shows.
void TForm1::BuildMeters() {
    ImageBalans = new Picture(this, 50, 489, 170, 55);
    ImageLinii = new Picture(this, 222, 489, 78, 55);
    ImageKanal = new Picture(this, 304, 489, 108, 55);
    ImageTotalKanal = new Picture(this, 416, 489, 146, 55);
    ImagePechalba = new Picture(this, 572, 489, 146, 55);
    ImageBalans->setArtwork("meters/balans");
    ImageLinii->setArtwork("meters/linii");
    ImageKanal->setArtwork("meters/kanal");
    ImageTotalKanal->setArtwork("meters/obsht_zalog");
    ImagePechalba->setArtwork("meters/pechalba");

    Credit = new MeterLabel(this, 58, 499, 150);
    Lines = new MeterLabel(this, 238, 499, 43);
    Kanal = new MeterLabel(this, 320, 499, 77);
    TotalKanal = new MeterLabel(this, 430, 499, 117);
    Pechalba = new MeterLabel(this, 586, 499, 117);
}

// СТАРТ, ДУБЪЛ, ТАБЛИЦА and the four stake arrows, each lit or greyed.
void TForm1::BuildControls() {
    Image16 = LazyArtwork("buttons/start_lit");
    Image17 = LazyArtwork("buttons/start_grey");
    Image18 = LazyArtwork("buttons/double_lit");
    Image19 = LazyArtwork("buttons/double_grey");
    Image20 = LazyArtwork("buttons/table_lit");
    Image21 = LazyArtwork("buttons/table_grey");
    Image22 = LazyArtwork("buttons/plus_lit");
    Image23 = LazyArtwork("buttons/plus_grey");
    Image24 = LazyArtwork("buttons/minus_lit");
    Image25 = LazyArtwork("buttons/minus_grey");

    ImageStart = new Picture(this, 600, 573, 108, 66);
    ImageDouble = new Picture(this, 434, 575, 108, 66);
    ImageTablica = new Picture(this, 264, 587, 112, 49);
    ImageLinesMinus = new Picture(this, 234, 547, 20, 20);
    ImageLinesPlus = new Picture(this, 266, 547, 20, 20);
    ImageKanalMinus = new Picture(this, 334, 547, 20, 20);
    ImageKanalPlus = new Picture(this, 364, 547, 20, 20);
    ImageStart->setPicture(Image16);
    ImageDouble->setPicture(Image18);
    ImageTablica->setPicture(Image20);
    ImageLinesMinus->setPicture(Image24);
    ImageLinesPlus->setPicture(Image22);
    ImageKanalMinus->setPicture(Image24);
    ImageKanalPlus->setPicture(Image22);

    for (Picture* doubles :
         {ImageBalans, ImageLinii, ImageKanal, ImageTotalKanal, ImagePechalba, ImageDouble})
        connect(doubles, &Picture::clicked, this, &TForm1::ImageDoubleClick);
    connect(ImageStart, &Picture::clicked, this, &TForm1::ImageStartClick);
    connect(ImageTablica, &Picture::clicked, this, &TForm1::ImageTablicaClick);
    connect(ImageLinesMinus, &Picture::clicked, this, &TForm1::ImageLinesMinusClick);
    connect(ImageLinesPlus, &Picture::clicked, this, &TForm1::ImageLinesPlusClick);
    connect(ImageKanalMinus, &Picture::clicked, this, &TForm1::ImageKanalMinusClick);
    connect(ImageKanalPlus, &Picture::clicked, this, &TForm1::ImageKanalPlusClick);
}

// The reels with their symbol pictures and the free-spin count over them.
void TForm1::BuildReelArea() {
    // The canvas is made at the next whole ratio, so the reels stay sharp on dense screens. At
    // ratios 1 and 2 the symbols come rendered from the build, ready to copy.
    const int scale = std::max(1, static_cast<int>(std::ceil(qGuiApp->devicePixelRatio())));
    PaintBox1 = new ReelArea(this, scale);
    for (int s = 1; s <= kSymbolCount; ++s)
        PaintBox1->Image[static_cast<std::size_t>(s)] =
            ArtworkImage(kSymbolArt[s], scale, QImage::Format_RGB32);

    // Yellow on sky blue is faint, so the count's digits get a thin dark outline.
    FreeSpins1 = new OutlinedLabel(this, QColor(0x1E, 0x14, 0x0F), 1.5);
    FreeSpins1->setGeometry(340, 20, 136, 29);
    FreeSpins1->setAlignment(Qt::AlignCenter);
    FreeSpins1->setFont(GameFont(24));
    QPalette yellow = FreeSpins1->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    FreeSpins1->setPalette(yellow);

    // The count's caption, on its right ("10 безплатни игри") and clear of its box, in its
    // colours; two short lines, between the count and the top right corner's button.
    FreeSpinsCaption = new OutlinedLabel(this, QColor(0x1E, 0x14, 0x0F), 1.5);
    FreeSpinsCaption->setGeometry(478, 14, 106, 40);
    FreeSpinsCaption->setFont(GameFont(15));
    FreeSpinsCaption->setPalette(yellow);
    FreeSpinsCaption->setText("БЕЗПЛАТНИ\nИГРИ");
    FreeSpinsCaption->hide();
    HideFromScreenReaders(*FreeSpinsCaption);  // the count reads as "Безплатни игри" already
}

// The banknotes in the bottom left corner: a click on them is a click on Double.
void TForm1::BuildBanknotes() {
    Image27 = new Picture(this, 66, 541, 120, 107);
    Image27->setArtwork("main/banknotes");
    connect(Image27, &Picture::clicked, this, &TForm1::ImageDoubleClick);
}

// The message line, in the free band under the reels and as wide as they are; the line it names
// glows on the reels.
void TForm1::BuildMessageLine() {
    Message = new MessageLine(this, QRect(83, 439, 625, 42));
    connect(Message, &MessageLine::lineNamed, this, &TForm1::MarkNamedLine);
}

// The show of a big win, over the reels and everything drawn on them.
void TForm1::BuildShow() { Show = new WinShow(*this, PaintBox1->geometry()); }

// What the machine tells a screen reader: the buttons' words and flags, the meters read as
// their captions and amounts.
void TForm1::MakeTelling() {
    PaintBox1->setAccessibleName("Барабани");
    FreeSpins1->setAccessibleName("Безплатни игри");

    // Each button is called by the word on it and acts while its flag is on. The meter boxes
    // and the banknotes are Double as well; a box reads as its meter, caption and amount.
    const auto flag = [](const bool& enabled) { return [&enabled] { return enabled; }; };
    ImageStart->MakeButton("СТАРТ", flag(State.StartEnabled));
    ImageStart->HearPressWhile([this] { return StartSpins(State); });
    ImageDouble->MakeButton("ДУБЪЛ", flag(State.DoubleEnabled));
    ImageTablica->MakeButton("ТАБЛИЦА", flag(State.TableEnabled));
    ImageLinesMinus->MakeButton("ЛИНИИ -", flag(State.LinesMinusEnabled));
    ImageLinesPlus->MakeButton("ЛИНИИ +", flag(State.LinesPlusEnabled));
    ImageKanalMinus->MakeButton("КАНАЛ -", flag(State.KanalMinusEnabled));
    ImageKanalPlus->MakeButton("КАНАЛ +", flag(State.KanalPlusEnabled));
    // The arrows step the stake: every press counts, both of a double-click too.
    for (Picture* arrow : {ImageLinesMinus, ImageLinesPlus, ImageKanalMinus, ImageKanalPlus})
        arrow->MakeStepper();
    const struct {
        Picture* box;
        const char* caption;
        QLabel* amount;
    } meters[] = {{ImageBalans, "БАЛАНС", Credit},
                  {ImageLinii, "ЛИНИИ", Lines},
                  {ImageKanal, "КАНАЛ", Kanal},
                  {ImageTotalKanal, "ОБЩ ЗАЛОГ", TotalKanal},
                  {ImagePechalba, "ПЕЧАЛБА", Pechalba}};
    for (const auto& meter : meters) {
        meter.box->MakeButton(meter.caption, flag(State.DoubleEnabled));
        meter.box->ReportValue([amount = meter.amount] { return amount->text(); });
    }
    Image27->MakeButton("Банкноти", flag(State.DoubleEnabled));
    // The meters and the banknotes are ДУБЪЛ after a win, for the mouse and a screen reader's
    // press; Tab's round leaves them out, so a win does not double it and Space never lands on
    // "БАЛАНС".
    for (Picture* doubles :
         {ImageBalans, ImageLinii, ImageKanal, ImageTotalKanal, ImagePechalba, Image27}) {
        doubles->setAccessibleDescription("ДУБЪЛ");
        doubles->KeepOutOfTabRound();
    }
}

// The keys and the Tab round.
void TForm1::MakeKeys() {
    // With no button focused Space and Return are Start; on a focused button they
    // press that button. The arrows set the lines (up, down) and the stake per line (right,
    // left); D or Д is Double (Qt names a Cyrillic letter by its capital's code).
    ImageStart->SetKeys({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter});
    ImageTablica->SetKeys({Qt::Key_F1});
    ImageDouble->SetKeys({Qt::Key_D, u'Д'});
    ImageLinesPlus->SetKeys({Qt::Key_Up});
    ImageLinesMinus->SetKeys({Qt::Key_Down});
    ImageKanalPlus->SetKeys({Qt::Key_Right});
    ImageKanalMinus->SetKeys({Qt::Key_Left});
    // Tab visits the controls first, in the order of a round: the lines and the stake set, then
    // ТАБЛИЦА, ДУБЪЛ and СТАРТ; then the meters and the banknotes, which only act as ДУБЪЛ after
    // a win, so a player tabbing to СТАРТ never has to pass them.
    SetTabOrder({ImageLinesMinus, ImageLinesPlus, ImageKanalMinus, ImageKanalPlus, ImageTablica,
                 ImageDouble, ImageStart, ImageBalans, ImageLinii, ImageKanal, ImageTotalKanal,
                 ImagePechalba, Image27});
    DescribeWindow(*this, QAccessible::Window);
    // The machine opens with no button focused, so that Space and Return are Start.
    setFocus(Qt::OtherFocusReason);
}

// The spin's ticks, the repaint between spins and the launch of the next free spin.
void TForm1::BuildTimers() {
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1);
    Timer2 = new QTimer(this);
    Timer2->setInterval(300);
    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Due);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

TForm1::~TForm1() = default;

void TForm1::SetWindows(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5, TForm6* form6) {
    Form2 = form2;
    Form3 = form3;
    Form4 = form4;
    Form5 = form5;
    Form6 = form6;
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;  // the machine starts once per run
    shown_ = true;
    FormShow();
}

void TForm1::FormShow() {
    StartMachine(State, Random);
    RefreshMeters();
    AssignCellPictures();
    PaintReels();
    ShowButtonStates();
    Timer2->start();
    StartSession();
}

// Where the player stands and how to play, told once the machine has the keyboard: a screen
// reader then listens to it (it announces the window first), and the player can act on it.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || openingTold_) return;
    openingTold_ = true;
    Tell(*this, {BalancePhrase(State.Balance), StakeOf(State), SpinKeyPhrase(), HelpKeyPhrase()});
}

void TForm1::RefreshMeters() {
    Credit->setText(QString::number(State.Balance));
    Lines->setText(QString::number(State.LineCount));
    Kanal->setText(QString::number(State.LineBet));
    TotalKanal->setText(QString::number(State.TotalBet));
    Pechalba->setText(QString::number(State.WinAmount));
    FreeSpins1->setText(State.FreeSpins != 0 ? QString::number(State.FreeSpins) : QString());
    FreeSpinsCaption->setVisible(State.FreeSpins != 0);
    Picture::ShowWhichAct(*this);  // a screen reader hears the new amounts
}

void TForm1::ShowButtonStates() {
    ImageStart->setPicture(State.StartEnabled ? Image16 : Image17);
    ImageDouble->setPicture(State.DoubleEnabled ? Image18 : Image19);
    ImageKanalPlus->setPicture(State.KanalPlusEnabled ? Image22 : Image23);
    ImageKanalMinus->setPicture(State.KanalMinusEnabled ? Image24 : Image25);
    ImageLinesPlus->setPicture(State.LinesPlusEnabled ? Image22 : Image23);
    ImageLinesMinus->setPicture(State.LinesMinusEnabled ? Image24 : Image25);
    ImageTablica->setPicture(State.TableEnabled ? Image20 : Image21);
    Picture::ShowWhichAct(*this);
}

void TForm1::EnableControls() {
    zebrovanta::EnableControls(State);
    ShowButtonStates();
}

void TForm1::DisableControls() {
    zebrovanta::DisableControls(State);
    ShowButtonStates();
}

void TForm1::ImageLinesMinusClick() {
    if (LinesMinus(State)) StakeChanged();
}
void TForm1::ImageLinesPlusClick() {
    if (LinesPlus(State)) StakeChanged();
}
void TForm1::ImageKanalMinusClick() {
    if (KanalMinus(State)) StakeChanged();
}
void TForm1::ImageKanalPlusClick() {
    if (KanalPlus(State)) StakeChanged();
}

void TForm1::StakeChanged() {
    RefreshMeters();
    Tell(*this, {StakeOf(State)});
}

void TForm1::AssignCellPictures() { PaintBox1->AssignCellPictures(State); }
void TForm1::PaintReels() { PaintBox1->PaintReels(State); }
void TForm1::DrawWinLines() { PaintBox1->DrawWinLines(State); }

void TForm1::ImageStartClick() {
    if (TakeStake(State, SecondOfDayNow())) {
        LaunchSpinCycle();
        return;
    }
    // Refused: only the winning lines went. With the stake above the balance the player is told
    // why and how to go on.
    if (!State.StartEnabled) return;
    const std::string why = StakeOverBalancePhrase(State.TotalBet, State.Balance);
    Message->Tell(why);
    Tell(*this, {why});
}

void TForm1::Timer3Timer() {
    TakeFreeSpin(State);
    LaunchFreeSpin(FreeRun);
    LaunchSpinCycle();
    Timer3->stop();
}

void TForm1::LaunchSpinCycle() {
    Show->Stop();
    LaunchSpin(State, Random);
    RefreshMeters();
    Timer1->setInterval(1);
    Timer1->start();
    spinClock_.start();
    nextTickDueNs_ = 1'000'000;
    Timer2->stop();
    DisableControls();
    PlaySound(*this, Cue::SpinStart);
    PaintBox1->MarkTriggers({});
    Message->DressForFreeSpins(FreeRun.Awarded > 0);
    if (FreeRun.Awarded > 0)
        Message->Tell(FreeSpinRunPhrase(FreeRun));
    else
        Message->Clear();
}

void TForm1::MarkTriggers(bool bonusToo) {
    CellFlags cells = TriggerCells(State, Skater);
    if (bonusToo) {
        const CellFlags bonus = TriggerCells(State, Bonus);
        for (std::size_t r = 0; r < kReelCount; ++r)
            for (std::size_t c = 0; c < kCellCount; ++c) cells[r][c] = cells[r][c] || bonus[r][c];
    }
    PaintBox1->MarkTriggers(cells);
}

void TForm1::MarkNamedLine(int line) {
    PaintBox1->MarkLine(line);
    if (Timer1->isActive()) return;  // the spinning reels paint over everything anyway
    PaintReels();
    DrawWinLines();
}

// The event loop wakes a timer a little late now and then, and a late 1 ms tick would push every
// later tick back: a spin would drag past its nominal 2119 ms. So each tick has a due time, the
// sum of the intervals before it, and a late wake-up runs every tick that has fallen due.
void TForm1::Timer1Due() {
    while (Timer1->isActive() && spinClock_.nsecsElapsed() >= nextTickDueNs_) {
        Timer1Timer();
        nextTickDueNs_ += Timer1->interval() * 1'000'000LL;
    }
}

void TForm1::Timer1Timer() {
    const SpinTick tick = AdvanceSpin(State, Random);
    if (tick.CellsChanged) AssignCellPictures();
    if (tick.SpinOver) {
        FinishSpin();
        return;
    }
    if (tick.CellsChanged) PlaySound(*this, LandingCue(State.SpinStep));  // reels 1 to 4
    // Setting a QTimer's interval restarts it, so only a change of pace may touch it.
    if (Timer1->interval() != tick.IntervalMs) Timer1->setInterval(tick.IntervalMs);
    PaintReels();
}

void TForm1::FinishSpin() {
    Timer1->stop();
    StopReels(State);
    // The last tick shifted the reels without painting them. Paint them at rest now, so the
    // lines and the pause before a bonus show exactly the screen that is priced.
    PaintReels();
    Timer2->start();
    if (CreditLineWin(State) > 0) DrawWinLines();
    RefreshMeters();
    PaintBox1->ShowResult(QString::fromStdString(SpinSummary(State)));
    PlaySounds(*this, SpinResultCues(State, FreeRun));
    MarkTriggers(true);
    std::int64_t bonusWin = 0;
    if (BonusChainDue(State)) {
        // The pause shows the Bonus symbols framed and the chain named.
        Message->Tell(BonusTriggerPhrase());
        Tell(*this, BonusDuePhrases(State.WinAmount));
        PaintReels();
        DrawWinLines();
        Pause(*this, 1000);
        ClearBonusPicks(State);
        Form3->exec();
        Form4->exec();
        Form5->exec();
        CreditBonusWin(State);
        bonusWin = State.GlassPrize;
        RefreshMeters();
        MarkTriggers(false);
    }
    const std::uint32_t award = FreeSpinAward(CountSkater(State));
    AwardFreeSpins(State);
    LastFreeSpinNews = FinishSpinInRun(FreeRun, State.WinAmount + bonusWin, award, State.FreeSpins);
    PlaySound(*this, FreeSpinsCue(LastFreeSpinNews, State.TotalBet));
    PlayMusic(*this, MusicFor(FreeRun, false));  // the run began or ended, the bonus ended
    if (State.FreeSpins > 0) {
        Timer3->start();
        DisableControls();
        RefreshMeters();
    } else {
        EnableControls();
    }
    // Dressed from the award to the total.
    Message->DressForFreeSpins(FreeRun.Awarded > 0 || LastFreeSpinNews.Ended);
    Tell(*this, SpinNewsPhrases(State.WinAmount, bonusWin, State.Balance, LastFreeSpinNews,
                                State.DoubleEnabled));
    Message->Tell(SpinEndTold(State, LastFreeSpinNews, bonusWin, FreeRun));
    // The reels once more after the bonus windows, and the lines over them at once: the lines
    // are on screen in the same frame as the win meter, not a repaint period later.
    PaintReels();
    DrawWinLines();
    const std::int64_t spinWin = State.WinAmount + bonusWin;
    Show->Start(CelebrationOf(spinWin, State.TotalBet), spinWin);
    if (State.FreeSpins == 0) GameBoundary();
}

void TForm1::Timer2Timer() {
    // At rest the repaint would redraw exactly what the canvas already shows; skipping it keeps
    // the idle machine's CPU use near zero, and the screen still restores itself from the canvas.
    if (PaintBox1->Shows(State)) return;
    PaintReels();
    DrawWinLines();
}

void TForm1::ImageDoubleClick() {
    if (!State.DoubleEnabled) return;
    Show->Stop();
    TakeIntoDoubleUp(State);
    RefreshMeters();
    Form6->exec();
    ReturnFromDoubleUp(State, Form6->DoubleResult);
    RefreshMeters();
    Message->Tell(DoubleUpPhrase(Form6->DoubleResult));
    Tell(*this, DoubleUpEndPhrases(Form6->DoubleResult, State.Balance));
    GameBoundary();
}

void TForm1::ImageTablicaClick() {
    if (!State.TableEnabled) return;
    Show->Stop();
    Form2->exec();
}

// The keys press the buttons as clicks, through the buttons' own handlers, so a key acts exactly
// when a click would. Escape takes the focus off the buttons: Space and Return are Start again.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (PressButtonOfKey(*this, *event)) return;
    if (IsRepeatKey(*event)) {
        RepeatResult();
        return;
    }
    if (IsSessionKey(*event)) {
        TellSession();
        return;
    }
    if (IsPlain(*event) && event->key() == Qt::Key_F2) {
        if (!event->isAutoRepeat()) Tell(*this, HowToPlayPhrases());
        return;
    }
    if (const int reel = ReelOfKey(*event); reel > 0) {
        if (!event->isAutoRepeat()) Tell(*this, {ReelPhrase(State, reel)});
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab's round ends on no button, where Space and Return are СТАРТ: the player hears so.
bool TForm1::focusNextPrevChild(bool next) {
    MoveFocusRound(*this, next);
    if (focusWidget() == this) Tell(*this, {SpinKeyPhrase()});
    return true;
}

// The whole result, every winning line with it, and the balance: what the short sentence after
// the spin left out.
void TForm1::RepeatResult() {
    // During free spins the whole result could outlast the next free spins' news, which Orca
    // would queue behind it: where the run stands instead.
    if (FreeRun.Awarded > 0) {
        Tell(*this, FreeSpinRunPhrases(FreeRun, State.WinAmount));
        return;
    }
    if (PaintBox1->Result().isEmpty()) return;  // no spin yet
    Announce(*this, PaintBox1->Result() + ' ' + Sentences({BalancePhrase(State.Balance)}));
}

}  // namespace zebrovanta
