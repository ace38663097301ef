// A screen reader's keys during the game's pauses. Orca on X11 hears the keys through the
// focused program: Qt's accessibility bridge, an application event filter, takes each key the
// window system delivers, asks the screen reader whether it wants it, and hands it back to its
// window only if not. A stand-in for that bridge shows that a key made during a real pause
// reaches it at once, while the game acts on the key only after the pause, as the input rule
// judges it then.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// What the screen reader does with the keys it hears.
enum class Reader { None, LeavesKeysToTheGame, TakesTheKeys };

// Qt's accessibility bridge as it works with Orca: installed on the application after the
// program's own filters, so it sees each key first; a key from the window system is taken and
// either kept (the screen reader's own) or posted back to its window, as a copy made the way
// Qt's bridge makes it: without the key's time stamp.
class BridgeStandIn : public QObject {
public:
    BridgeStandIn(bool handsBack, const QElapsedTimer& clock)
        : handsBack_(handsBack), clock_(clock) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    struct Heard {
        int key;
        QEvent::Type type;
        qint64 atMs;
    };
    std::vector<Heard> heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() || !watched->isWindowType()) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        heard.push_back({keyEvent->key(), event->type(), clock_.elapsed()});
        if (handsBack_)
            QCoreApplication::postEvent(
                watched, new QKeyEvent(keyEvent->type(), keyEvent->key(), keyEvent->modifiers(),
                                       keyEvent->nativeScanCode(), keyEvent->nativeVirtualKey(),
                                       keyEvent->nativeModifiers(), keyEvent->text(),
                                       keyEvent->isAutoRepeat(), keyEvent->count()));
        return true;
    }

private:
    bool handsBack_;
    const QElapsedTimer& clock_;
};

}  // namespace

Q_DECLARE_METATYPE(Reader)

class PauseKeysTest : public MachineTest {
    Q_OBJECT

    PlayerHand hand;
    QElapsedTimer clock;

    std::unique_ptr<BridgeStandIn> Bridge(Reader reader) {
        if (reader == Reader::None) return nullptr;
        return std::make_unique<BridgeStandIn>(reader == Reader::LeavesKeysToTheGame, clock);
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() { QVERIFY(OpenMachine()); }
    void cleanup() {
        QVERIFY(MetersReconcile(State()));
        program.reset();
    }

    // Space (СТАРТ) pressed while the machine pauses for half a second: the screen reader hears
    // the press and the release within the pause's first moments; the machine stands still until
    // the pause ends and then spins, unless the screen reader kept the key as its own.
    void aKeyReachesTheScreenReaderAtOnceAndTheGameAfterThePause_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<bool>("spins");
        QTest::newRow("no screen reader") << Reader::None << true;
        QTest::newRow("a screen reader that leaves Space to the game")
            << Reader::LeavesKeysToTheGame << true;
        QTest::newRow("a screen reader that keeps the key") << Reader::TakesTheKeys << false;
    }
    void aKeyReachesTheScreenReaderAtOnceAndTheGameAfterThePause() {
        QFETCH(Reader, reader);
        QFETCH(bool, spins);
        constexpr int kPauseMs = 500;
        const std::unique_ptr<BridgeStandIn> bridge = Bridge(reader);
        const std::int64_t balance = State().Balance;
        const std::int64_t stake = State().TotalBet;

        hand.Key(Form1(), Qt::Key_Space);  // made as the pause begins: it waits in the queue
        clock.start();
        BlockingPause::RepaintAndHold(Form1(), kPauseMs);
        const qint64 pauseEnded = clock.elapsed();
        QVERIFY(pauseEnded >= kPauseMs);
        QCOMPARE(State().Balance, balance);
        QVERIFY(!Form1().Timer1->isActive());
        if (bridge) {
            QCOMPARE(bridge->heard.size(), std::size_t{2});
            QCOMPARE(bridge->heard[0].key, int(Qt::Key_Space));
            QCOMPARE(bridge->heard[0].type, QEvent::KeyPress);
            QCOMPARE(bridge->heard[1].type, QEvent::KeyRelease);
            for (const BridgeStandIn::Heard& heard : bridge->heard)
                QVERIFY2(heard.atMs < 100, qPrintable(QString("heard after %1 ms of a %2 ms pause")
                                                          .arg(heard.atMs)
                                                          .arg(kPauseMs)));
        }

        TakeQueuedInput();
        QCOMPARE(State().Balance, spins ? balance - stake : balance);
        QCOMPARE(Form1().Timer1->isActive(), spins);
        if (bridge) QCOMPARE(bridge->heard.size(), std::size_t{2});  // heard once, not again
        Form1().Timer1->stop();
    }

    // A key of the game's pressed while the bottles uncover is answered at once with what the
    // game is doing, during the pause; a key the screen reader keeps as its own is not.
    void aKeyDuringAnUncoveringHearsWhatUncovers_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<bool>("told");
        QTest::newRow("no screen reader") << Reader::None << true;
        QTest::newRow("a screen reader that leaves the key to the game")
            << Reader::LeavesKeysToTheGame << true;
        QTest::newRow("a screen reader that keeps the key") << Reader::TakesTheKeys << false;
    }
    void aKeyDuringAnUncoveringHearsWhatUncovers() {
        QFETCH(Reader, reader);
        QFETCH(bool, told);
        const std::unique_ptr<BridgeStandIn> bridge = Bridge(reader);
        const QString busy = "Отваряне. Другите: X2, X1, X5, X3.";
        Announce(Form1(), "Бутилка 2: X4.");
        hand.Key(Form1(), Qt::Key_3);  // made as the pause begins: it waits in the queue
        Form1().Pause(Form1(), 200, busy);
        // Read before the game takes the key: what was told came during the pause.
        QCOMPARE(LastAnnouncement(Form1()), told ? busy : QString("Бутилка 2: X4."));
        // The key held through this pause is offered again in the next: told once.
        Announce(Form1(), "Другото.");
        Form1().Pause(Form1(), 50, busy);
        QCOMPARE(LastAnnouncement(Form1()), QString("Другото."));
        TakeQueuedInput();
    }

    // Keys made during a double-up guess's suspense are judged when the pause ends, as made
    // then: ЗАПИС (Escape) collects the doubled 20, and the guess after it (Б) finds the game
    // over. With a screen reader that leaves the keys to the game the result is the same.
    void keysDuringADoubleUpPauseAreJudgedAfterIt_data() {
        QTest::addColumn<Reader>("reader");
        QTest::newRow("no screen reader") << Reader::None;
        QTest::newRow("a screen reader that leaves the keys to the game")
            << Reader::LeavesKeysToTheGame;
    }
    void keysDuringADoubleUpPauseAreJudgedAfterIt() {
        QFETCH(Reader, reader);
        ScriptedDraws draws(Form1().Random);
        ShortPauses pauses(Form1().Pause, 50);
        clock.start();
        const std::unique_ptr<BridgeStandIn> bridge = Bridge(reader);
        AfterAWinOf(Form1(), 10);
        const std::int64_t before = State().Balance;
        draws.Add(1);  // the drink drawn for the guess: vodka, a win
        TForm6& form = program->Form6;
        bool pressed = false;
        pauses.during = [&](QWidget&, int) {
            if (pressed) return;
            pressed = true;
            hand.Key(form, Qt::Key_Escape);
            hand.Key(form, Qt::Key_B);
        };
        WhenModalOpens([&](QWidget&) { hand.Key(form, Qt::Key_V); });
        hand.Key(Form1(), Qt::Key_D);
        TakeQueuedInput();

        QVERIFY(pressed);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.DoubleResult, 20);
        QCOMPARE(State().Balance, before - 10 + 20);
        QCOMPARE(pauses.entries.size(), std::size_t{1});  // the guess's suspense, nothing more
        QCOMPARE(draws.Left(), 0u);
    }
};

QTEST_MAIN(PauseKeysTest)
#include "test_PauseKeys.moc"
