#pragma once
// The main window: the machine itself. It owns the machine state, the random source and the
// pause, deals the opening screen, runs the spin cycle on its three timers and opens the other
// five windows modally. The rules it follows live in game/; this class draws and switches.

#include <QElapsedTimer>
#include <QWidget>

#include "MachineState.h"
#include "Moments.h"
#include "RandomSource.h"
#include "Session.h"
#include "kit/Artwork.h"
#include "kit/Pause.h"
#include "kit/SessionClock.h"

class QKeyEvent;
class QLabel;
class QTimer;

namespace zebrovanta {

class MessageLine;
class Picture;
class ReelArea;
class WinShow;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class RealityCheckWindow;
class RecallWindow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The five windows it shows modally, created after it (they need its state).
    void SetWindows(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5, TForm6* form6);

    // The machine's one state, random source and pause, handed by reference to every window.
    MachineState State;
    RandomSource Random;
    BlockingPause Pause;
    // The free-spin run under way, followed so the player is told its count and its total.
    FreeSpinRun FreeRun;

    // Meter caption boxes; a click on any of them is a click on Double.
    Picture* ImageBalans;
    Picture* ImageLinii;
    Picture* ImageKanal;
    Picture* ImageTotalKanal;
    Picture* ImagePechalba;

    // Buttons, each showing a copy of its lit or greyed source picture.
    Picture* ImageStart;
    Picture* ImageDouble;
    Picture* ImageTablica;
    Picture* ImageLinesMinus;
    Picture* ImageLinesPlus;
    Picture* ImageKanalMinus;
    Picture* ImageKanalPlus;

    // Meter values, written by RefreshMeters.
    QLabel* Credit;
    QLabel* Lines;
    QLabel* Kanal;
    QLabel* TotalKanal;
    QLabel* Pechalba;

    ReelArea* PaintBox1;
    QLabel* FreeSpins1;
    QLabel* FreeSpinsCaption;  // "БЕЗПЛАТНИ ИГРИ" beside the count while it shows
    Picture* Image27;  // the banknotes: a click on them is a click on Double
    // What the machine is doing, in words, between the reels and the meters.
    MessageLine* Message;
    WinShow* Show;  // a medium or big win shown over the reels, until input the rules take

    // Hidden source pictures of the buttons, each rendered when first shown or prepared.
    LazyArtwork Image16, Image17;  // START lit, greyed
    LazyArtwork Image18, Image19;  // DOUBLE lit, greyed
    LazyArtwork Image20, Image21;  // TABLE lit, greyed
    LazyArtwork Image22, Image23;  // plus lit, greyed
    LazyArtwork Image24, Image25;  // minus lit, greyed

    QTimer* Timer1;  // spin ticks, 1 to 20 ms
    QTimer* Timer2;  // repaints the reels and the winning lines every 300 ms between spins
    QTimer* Timer3;  // launches the next free spin one second after a spin

    // Handlers.
    void FormShow();
    void ImageStartClick();
    void ImageDoubleClick();
    void ImageTablicaClick();
    void ImageLinesMinusClick();
    void ImageLinesPlusClick();
    void ImageKanalMinusClick();
    void ImageKanalPlusClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // Keeping the window in step with the state.
    void RefreshMeters();
    void EnableControls();
    void DisableControls();
    // Gives each of the seven buttons the lit or greyed picture its flag calls for, and every
    // picture the pointer and pressed look of whether it acts.
    void ShowButtonStates();

    // The reel display and the winning lines, drawn into the reel area's canvas.
    void AssignCellPictures();
    void PaintReels();
    void DrawWinLines();

    // The end of a spin: evaluation, credit, the bonus chain, free spins, the controls.
    void FinishSpin();
    // What the last finished spin did to the free-spin run.
    FreeSpinNews LastFreeSpinNews;
    // Tells the last spin's result again in full, every winning line with it (key R or Р); during
    // free spins, where the run stands.
    void RepeatResult();

    // The player's record between games (app/Unit1Record.cpp): the recall, shown by ИСТОРИЯ or
    // H only while the machine is idle; the session's figures in the top band; the reality
    // check at game boundaries once `Reality`'s interval has passed.
    void SetRecordWindows(RecallWindow* recall, RealityCheckWindow* realityCheck);
    SessionClock Session;  // from the first frame; tests set its source
    RealityCheck Reality;  // no check unless the command line asks for one
    QLabel* SessionLine = nullptr;
    Picture* ImageHistory = nullptr;
    QTimer* SessionTimer = nullptr;  // rewrites the session line once a second
    void ImageHistoryClick();
    // No spin, no free spin owed, no window of the game open, Start lit.
    bool MachineIdle() const;
    void RefreshSession();
    void TellSession();  // key S or С
    // How many times a refused recall was told (once per busy stretch, however often asked).
    int RecallRefusals() const { return recallRefusals_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The buttons' keys press them; Escape leaves no button focused.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab's round: the controls that act, then no button.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // The constructor's parts, in the order the window is built.
    void SetUpFrame();
    void BuildMeters();
    void BuildControls();
    void BuildReelArea();
    void BuildBanknotes();
    void BuildMessageLine();
    void BuildShow();
    void MakeTelling();
    void MakeKeys();
    void BuildTimers();
    void BuildRecordControls();

    void LaunchSpinCycle();
    // Frames the cells of the features the stopped screen starts: the Skaters, and the Bonus
    // symbols too until the bonus chain has run.
    void MarkTriggers(bool bonusToo);
    // The message line names a paying line: the reels at rest mark it at once.
    void MarkNamedLine(int line);
    // The meters show the new stake and the player hears it.
    void StakeChanged();
    void Timer1Due();
    void StartSession();
    // A game has ended (the last spin of it paid, or the double-up closed): the session line is
    // rewritten and a reality check that has fallen due is shown.
    void GameBoundary();
    static bool IsSessionKey(const QKeyEvent& event);
    static std::int32_t SecondOfDayNow();

    // Spin ticks keep to their nominal times (see Timer1Due).
    QElapsedTimer spinClock_;
    qint64 nextTickDueNs_ = 0;

    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    bool shown_ = false;
    bool openingTold_ = false;
    RecallWindow* Recall = nullptr;
    RealityCheckWindow* RealityChecker = nullptr;
    bool recallRefusalTold_ = false;
    int recallRefusals_ = 0;
};

}  // namespace zebrovanta
