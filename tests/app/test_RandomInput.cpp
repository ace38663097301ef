// A random player at the real windows: a seeded stream of clicks, double-clicks, bursts of clicks,
// key presses and close requests on random points and buttons of every visible window, many of
// them made during the game's pauses, all through the window system's event queue. After every
// event the accounting meters reconcile with the balance, the values stay in range, and no
// hidden window has changed.
//
// ctest runs a few thousand events. For a long run:
//   ZEBROVANTA_RANDOM_INPUT_EVENTS=100000 ZEBROVANTA_RANDOM_INPUT_SEED=7
//   QT_QPA_PLATFORM=offscreen ./build/release/tests/app/test_RandomInput
// (both variables in the environment of the one command).
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <random>

#include "PlayerHand.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/InputGate.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QString Texts(const QList<QLabel*>& labels) {
    QString texts;
    for (const QLabel* label : labels)
        texts += (label->isVisibleTo(label->parentWidget()) ? label->text() : "-") + ' ';
    return texts;
}

// Everything a window shows or keeps that play could change, written out for comparison.
QString StateOf(const QWidget& window, const Program& program) {
    QString state = Texts(window.findChildren<QLabel*>());
    if (&window == &program.Form6) {
        const DoubleUp& game = program.Form6.Game;
        state += QString(" result %1 step %2 active %3 timers %4%5 at %6,%7")
                     .arg(game.DoubleResult)
                     .arg(game.DoubleStep)
                     .arg(game.DoubleActive)
                     .arg(program.Form6.Timer1->isActive())
                     .arg(program.Form6.Timer2->isActive())
                     .arg(window.x())
                     .arg(window.y());
        for (const auto& drink : game.History) state += drink ? QString::number(int(*drink)) : ".";
    } else if (&window == &program.Form3) {
        state += QString(" open %1").arg(program.Form3.Pick.BottlePickOpen);
    } else if (&window == &program.Form4) {
        state += QString(" open %1").arg(program.Form4.Pick.GlassPickOpen);
        for (bool opened : program.Form4.Pick.Opened) state += opened ? "o" : ".";
    }
    return state;
}

class RandomPlayer {
public:
    RandomPlayer(Program& program, std::uint64_t seed, std::uint64_t events)
        : program_(program), dice_(seed), eventsWanted_(events) {
        windows_ = {&program.Form1, &program.Form2, &program.Form3, &program.Form4,
                    &program.Form5, &program.Form6, &program.Recall};
        program.Form1.Pause.SetSleep([this](QWidget& window, int) {
            ++pauses;
            // The player goes on clicking while the program holds still.
            if (!finishing_)
                for (int n = Roll(0, 2); n > 0; --n) RandomInput();
            BlockingPause::RepaintAndHold(window, 0);
        });
        tick_.setInterval(0);
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
    }

    // Plays until the wanted number of events has been made and every window has closed again.
    void Run() {
        // Input queued before the end may still start a spin or open a window: the player keeps
        // ticking until the machine is quiet.
        tick_.start();
        do done_.exec();
        while (Busy());
        tick_.stop();
    }

    std::uint64_t events = 0, pauses = 0, bonusChains = 0, doubleUps = 0;
    QString fault;  // the first thing found wrong, empty if none

private:
    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); }

    std::vector<QWidget*> Visible() const {
        std::vector<QWidget*> visible;
        for (QWidget* window : windows_)
            if (window->isVisible()) visible.push_back(window);
        return visible;
    }

    static bool ModalTakesInput() {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && !InputGate::Closing(*modal);
    }

    // A button of the window (most of the time; the ones that play most often) or any point of it.
    QPoint Aim(const QWidget& window, const QWidget*& target) {
        const TForm1& machine = program_.Form1;
        const TForm6& doubleUp = program_.Form6;
        const bool broke = machine.State.TotalBet > machine.State.Balance;
        if (Roll(0, 1) == 0) {
            if (&window == &machine)
                target = broke ? (Roll(0, 1) ? machine.ImageLinesMinus : machine.ImageKanalMinus)
                               : (Roll(0, 1) ? machine.ImageStart : machine.ImageDouble);
            else if (&window == &doubleUp)
                target = Roll(0, 2) == 0 ? doubleUp.Image4
                                         : (Roll(0, 1) ? doubleUp.Image1 : doubleUp.Image2);
            if (target != nullptr) return target->rect().center();
        }
        const QList<Picture*> pictures = window.findChildren<Picture*>();
        if (!pictures.isEmpty() && Roll(0, 9) < 7) {
            const Picture* picture = pictures[Roll(0, int(pictures.size()) - 1)];
            if (picture->isVisibleTo(&window)) {
                target = picture;
                return picture->rect().center();
            }
        }
        target = &window;
        return {Roll(0, window.width() - 1), Roll(0, window.height() - 1)};
    }

    void RandomInput() {
        const std::vector<QWidget*> visible = Visible();
        if (visible.empty()) return;
        QWidget& window = *visible[std::size_t(Roll(0, int(visible.size()) - 1))];
        const QWidget* target = nullptr;
        const int kind = Roll(0, 99);
        ++events;
        if (kind < 60) {
            const QPoint at = Aim(window, target);
            hand_.Click(*target, at);
        } else if (kind < 72) {
            const QPoint at = Aim(window, target);
            hand_.DoubleClick(*target, at);
        } else if (kind < 80) {
            for (int n = Roll(3, 6); n > 0; --n) {
                const QPoint at = Aim(window, target);
                hand_.Click(*target, at);
            }
        } else if (kind < 94) {
            static constexpr int kKeys[] = {Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter,
                                            Qt::Key_Escape, Qt::Key_F1,     Qt::Key_A};
            hand_.Key(window, kKeys[Roll(0, 5)], Roll(0, 9) == 0);
        } else if (&window != &program_.Form1 || ModalTakesInput()) {
            hand_.CloseBox(window);  // closing the machine itself would end the run
        }
    }

    // Time passes faster than the clock: the spin ticks, the next free spin, the wander.
    void LetTimePass() {
        TForm1& machine = program_.Form1;
        if (machine.Timer1->isActive()) {
            for (int n = Roll(1, 300); n > 0 && machine.Timer1->isActive(); --n)
                machine.Timer1Timer();
        } else if (machine.Timer3->isActive()) {
            machine.Timer3Timer();
        } else if (program_.Form6.Timer2->isActive()) {
            program_.Form6.Timer2Timer();
        }
    }

    // At the end, whatever window is open is played to its close.
    void Finish() {
        if (program_.Form6.isVisible()) {
            hand_.Click(*program_.Form6.Image3);
        } else if (program_.Form5.isVisible()) {
            hand_.Click(*program_.Form5.Image2);
        } else if (program_.Form4.isVisible()) {
            hand_.Click(*program_.Form4.findChildren<Picture*>()[Roll(0, 15)]);
        } else if (program_.Form3.isVisible()) {
            hand_.Click(*program_.Form3.findChildren<Picture*>()[Roll(0, 4)]);
        } else if (program_.Form2.isVisible()) {
            hand_.CloseBox(program_.Form2);
        } else if (program_.Recall.isVisible()) {
            hand_.CloseBox(program_.Recall);
        } else if (Busy()) {
            QTimer::singleShot(0, [this] { LetTimePass(); });
        } else {
            done_.exit();
        }
    }

    void Check() {
        const MachineState& state = program_.Form1.State;
        const auto fail = [this](const QString& what) {
            if (fault.isEmpty()) fault = QString("after event %1: %2").arg(events).arg(what);
        };
        if (!MetersReconcile(state))
            fail(QString("balance %1, meters account for %2")
                     .arg(state.Balance)
                     .arg(AccountedBalance(state.Meters)));
        if (state.Balance < 0 || state.WinAmount < 0) fail("a negative amount");
        if (state.LineCount < 1 || state.LineCount > 50 || state.LineBet < 1 ||
            state.LineBet > 10 || state.TotalBet != state.LineCount * state.LineBet)
            fail("the stake out of range");
        if (state.JokerUses > 1) fail("the joker used twice");
        if (!program_.Form1.isVisible()) fail("the machine closed");
        for (QWidget* window : windows_) {
            if (window == &program_.Form1) continue;
            if (window->isVisible()) {
                hidden_.erase(window);
                continue;
            }
            const QString now = StateOf(*window, program_);
            const auto [seen, first] = hidden_.try_emplace(window, now);
            if (!first && seen->second != now)
                fail(QString("the hidden %1 changed: '%2' became '%3'")
                         .arg(window->metaObject()->className(), seen->second, now));
        }
        if (program_.Form3.isVisible() && !bonusOpen_) ++bonusChains;
        bonusOpen_ = program_.Form3.isVisible();
        if (program_.Form6.isVisible() && !doubleOpen_) ++doubleUps;
        doubleOpen_ = program_.Form6.isVisible();
    }

    bool Busy() const {
        const TForm1& machine = program_.Form1;
        return machine.Timer1->isActive() || machine.Timer3->isActive() ||
               QApplication::activeModalWidget() != nullptr;
    }

    // Nothing left to stake and nothing more to come: the run is over.
    bool Broke() const {
        const TForm1& machine = program_.Form1;
        return machine.State.Balance == 0 && machine.State.FreeSpins == 0 &&
               !machine.Timer1->isActive() && QApplication::activeModalWidget() == nullptr;
    }

    void Tick() {
        Check();
        if (!fault.isEmpty() || events >= eventsWanted_ || Broke()) finishing_ = true;
        if (finishing_) {
            Finish();
            return;
        }
        // The last tick of a spin may open the bonus windows, whose event loop runs until they
        // close: it runs from a timer of its own, so this one goes on ticking inside them.
        if (Roll(0, 4) == 0)
            QTimer::singleShot(0, [this] { LetTimePass(); });
        else
            RandomInput();
    }

    Program& program_;
    std::mt19937_64 dice_;
    std::uint64_t eventsWanted_;
    PlayerHand hand_;
    std::vector<QWidget*> windows_;
    std::map<const QWidget*, QString> hidden_;
    bool bonusOpen_ = false, doubleOpen_ = false, finishing_ = false;
    QTimer tick_;
    QEventLoop done_;
};

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }

    // Runs follow one another (a new machine each time the last one is broke) until the
    // wanted number of events has been made.
    void aRandomPlayerNeverMovesTheMoneyWrongly() {
        const std::uint64_t seed = FromEnvironment("ZEBROVANTA_RANDOM_INPUT_SEED", 1);
        const std::uint64_t wanted = FromEnvironment("ZEBROVANTA_RANDOM_INPUT_EVENTS", 3000);
        std::uint64_t events = 0, pauses = 0, spins = 0, freeSpins = 0, bonusChains = 0,
                      doubleUps = 0, runs = 0;
        while (events < wanted) {
            Program program;
            std::int64_t millisecond = 1'765'000'000'000 + std::int64_t(runs) * 86'400'000;
            program.Form1.Random.SetClock([&millisecond] { return millisecond += 13; });
            program.Form1.show();
            QVERIFY(QTest::qWaitForWindowExposed(&program.Form1));

            RandomPlayer player(program, seed + runs, wanted - events);
            player.Run();
            ++runs;
            events += player.events;
            pauses += player.pauses;
            spins += program.Form1.State.Meters.GamesPlayed;
            freeSpins += program.Form1.State.Meters.FreeGamesPlayed;
            bonusChains += player.bonusChains;
            doubleUps += player.doubleUps;
            QVERIFY2(player.fault.isEmpty(), qPrintable(QString("run %1 (seed %2): %3")
                                                            .arg(runs)
                                                            .arg(seed + runs - 1)
                                                            .arg(player.fault)));
        }
        qInfo(
            "seed %llu: %llu events in %llu runs, %llu pauses, %llu paid and %llu free spins, "
            "%llu bonus chains, %llu double-ups, no fault",
            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
            static_cast<unsigned long long>(runs), static_cast<unsigned long long>(pauses),
            static_cast<unsigned long long>(spins), static_cast<unsigned long long>(freeSpins),
            static_cast<unsigned long long>(bonusChains),
            static_cast<unsigned long long>(doubleUps));
        QVERIFY(spins > 0);
        QVERIFY(doubleUps > 0);
    }
};

QTEST_MAIN(RandomInputTest)
#include "test_RandomInput.moc"
