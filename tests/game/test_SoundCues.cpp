// The table of moments to sounds: which moment makes which sound, and which make none (a greyed
// button, a spin that returned no more than its stake).
#include <QTest>

#include <optional>
#include <set>
#include <string>

#include "Screens.h"
#include "SoundCues.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

Q_DECLARE_METATYPE(std::optional<Cue>)

namespace QTest {
template <>
inline char* toString(const zebrovanta::Music& music) {
    return qstrdup(zebrovanta::MusicName(music));
}
}  // namespace QTest

namespace {

const std::optional<Cue> kSilent;

}  // namespace

class SoundCuesTest : public QObject {
    Q_OBJECT

private slots:
    void aButtonSoundsOnlyWhenItActs() {
        QCOMPARE(PressCue(true), std::optional(Cue::Press));
        QCOMPARE(PressCue(false), kSilent);
    }

    // The reels stop after 8, 12, 15, 18 and 21 symbol steps; each lands with its own sound and
    // no other step makes one.
    void eachReelLandsWithItsOwnSound_data() {
        QTest::addColumn<std::uint32_t>("step");
        QTest::addColumn<std::optional<Cue>>("cue");
        QTest::newRow("first step") << 1u << kSilent;
        QTest::newRow("7") << 7u << kSilent;
        QTest::newRow("reel 1 stops") << 8u << std::optional(Cue::Land1);
        QTest::newRow("9") << 9u << kSilent;
        QTest::newRow("11") << 11u << kSilent;
        QTest::newRow("reel 2 stops") << 12u << std::optional(Cue::Land2);
        QTest::newRow("13") << 13u << kSilent;
        QTest::newRow("reel 3 stops") << 15u << std::optional(Cue::Land3);
        QTest::newRow("reel 4 stops") << 18u << std::optional(Cue::Land4);
        QTest::newRow("20") << 20u << kSilent;
        QTest::newRow("reel 5 stops") << 21u << std::optional(Cue::Land5);
    }
    void eachReelLandsWithItsOwnSound() {
        QFETCH(std::uint32_t, step);
        QFETCH(std::optional<Cue>, cue);
        QCOMPARE(LandingCue(step), cue);
    }

    // A return no greater than the total stake is not celebrated; above it the sound grows with
    // the win in total stakes: small below 5, medium below 20, big from 20.
    void aWinSoundsByItsSizeInStakes_data() {
        QTest::addColumn<qint64>("win");
        QTest::addColumn<std::uint32_t>("totalBet");
        QTest::addColumn<std::optional<Cue>>("cue");
        QTest::newRow("nothing") << qint64(0) << 50u << kSilent;
        QTest::newRow("less than the stake") << qint64(20) << 50u << kSilent;
        QTest::newRow("the stake back") << qint64(50) << 50u << kSilent;
        QTest::newRow("one credit more") << qint64(51) << 50u << std::optional(Cue::WinSmall);
        QTest::newRow("just under 5 stakes") << qint64(249) << 50u << std::optional(Cue::WinSmall);
        QTest::newRow("5 stakes") << qint64(250) << 50u << std::optional(Cue::WinMedium);
        QTest::newRow("just under 20 stakes")
            << qint64(999) << 50u << std::optional(Cue::WinMedium);
        QTest::newRow("20 stakes") << qint64(1000) << 50u << std::optional(Cue::WinBig);
        QTest::newRow("a line of a one-credit stake")
            << qint64(2) << 1u << std::optional(Cue::WinSmall);
        QTest::newRow("the top of the double-up's reach")
            << qint64(150000) << 500u << std::optional(Cue::WinBig);
    }
    void aWinSoundsByItsSizeInStakes() {
        QFETCH(qint64, win);
        QFETCH(std::uint32_t, totalBet);
        QFETCH(std::optional<Cue>, cue);
        QCOMPARE(WinCue(win, totalBet), cue);
    }

    // The stopped screen: its win, and three or more Bonus or Skater symbols anywhere.
    void theStoppedScreenSoundsItsWinAndItsTriggers_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<std::optional<Cue>>("winCue");
        QTest::addColumn<std::optional<Cue>>("bonusCue");
        QTest::addColumn<std::optional<Cue>>("skaterCue");
        const QStringList plain{"Kafe   Salata Kartofi Vino   Vino",
                                "Rakia  Rakia  Koniak  Bira   Bira",
                                "Salata Kafe   Vodka   Salata Kafe"};
        QTest::newRow("nothing special") << plain << qint64(0) << kSilent << kSilent << kSilent;
        QTest::newRow("a big win alone")
            << plain << qint64(1000) << std::optional(Cue::WinBig) << kSilent << kSilent;
        QTest::newRow("two Bonus symbols do nothing")
            << QStringList{"Bonus Salata Kartofi Vino Vino", "Rakia Rakia Koniak Bonus Bira",
                           "Salata Kafe Vodka Salata Kafe"}
            << qint64(0) << kSilent << kSilent << kSilent;
        QTest::newRow("three Bonus symbols")
            << QStringList{"Bonus Salata Kartofi Vino Vino", "Rakia Rakia Bonus Bonus Bira",
                           "Salata Kafe Vodka Salata Kafe"}
            << qint64(0) << kSilent << std::optional(Cue::BonusSymbols) << kSilent;
        QTest::newRow("three Skaters and a small win")
            << QStringList{"Skater Salata Kartofi Vino Vino", "Rakia Skater Koniak Skater Bira",
                           "Salata Kafe Vodka Salata Kafe"}
            << qint64(60) << std::optional(Cue::WinSmall) << kSilent
            << std::optional(Cue::SkaterSymbols);
        QTest::newRow("five of each")
            << QStringList{"Bonus Skater Bonus Skater Bonus", "Skater Bonus Skater Bonus Skater",
                           "Salata Kafe Vodka Salata Kafe"}
            << qint64(0) << kSilent << std::optional(Cue::BonusSymbols)
            << std::optional(Cue::SkaterSymbols);
    }
    void theStoppedScreenSoundsItsWinAndItsTriggers() {
        QFETCH(QStringList, rows);
        QFETCH(qint64, win);
        QFETCH(std::optional<Cue>, winCue);
        QFETCH(std::optional<Cue>, bonusCue);
        QFETCH(std::optional<Cue>, skaterCue);
        MachineState state = Screen(qPrintable(rows[0]), qPrintable(rows[1]), qPrintable(rows[2]));
        state.WinAmount = win;
        state.TotalBet = 50;
        const ResultCues cues = SpinResultCues(state, FreeSpinRun{});
        QCOMPARE(cues.Win, winCue);
        QCOMPARE(cues.Bonus, bonusCue);
        QCOMPARE(cues.Skater, skaterCue);
    }

    // Free spins: a new run sounds one way, free spins won during a run another, and the run's
    // close sounds its total only when the run won more than the stake.
    void freeSpinsSoundWhenWonAndWonAgain() {
        FreeSpinRun run;
        QCOMPARE(FreeSpinsCue(FinishSpinInRun(run, 0, 0, 0), 50), kSilent);
        QCOMPARE(FreeSpinsCue(FinishSpinInRun(run, 0, 10, 10), 50),
                 std::optional(Cue::FreeSpinsWon));
        LaunchFreeSpin(run);
        QCOMPARE(FreeSpinsCue(FinishSpinInRun(run, 30, 0, 9), 50), kSilent);
        LaunchFreeSpin(run);
        QCOMPARE(FreeSpinsCue(FinishSpinInRun(run, 0, 15, 23), 50),
                 std::optional(Cue::FreeSpinsMore));
    }

    // In a run of free spins each free spin's win above its stake has the free spin's own light
    // sound, whatever its size, and a win no greater than the stake none; outside a run the
    // paid spin's sounds by size. The run's last free spin closes it with the total's fanfare
    // when the run won more than the stake, and in silence otherwise.
    void aFreeSpinRunSoundsItsWinsAndItsTotal_data() {
        QTest::addColumn<bool>("inRun");          // the spin stopped while a run was on
        QTest::addColumn<qint64>("win");          // the spin's line win
        QTest::addColumn<qint64>("runWon");       // the run's free spins' wins before this one
        QTest::addColumn<std::uint32_t>("owed");  // free spins still owed after it
        QTest::addColumn<std::optional<Cue>>("winCue");
        QTest::addColumn<std::optional<Cue>>("runCue");
        const auto cue = [](Cue c) { return std::optional(c); };
        QTest::newRow("paid spin, small win")
            << false << qint64(60) << qint64(0) << 0u << cue(Cue::WinSmall) << kSilent;
        QTest::newRow("free spin, nothing")
            << true << qint64(0) << qint64(0) << 5u << kSilent << kSilent;
        QTest::newRow("free spin, the stake back")
            << true << qint64(50) << qint64(0) << 5u << kSilent << kSilent;
        QTest::newRow("free spin, one credit over the stake")
            << true << qint64(51) << qint64(0) << 5u << cue(Cue::FreeSpinWin) << kSilent;
        QTest::newRow("free spin, 30 stakes")
            << true << qint64(1500) << qint64(0) << 5u << cue(Cue::FreeSpinWin) << kSilent;
        QTest::newRow("last free spin, run won 200")
            << true << qint64(80) << qint64(120) << 0u << cue(Cue::FreeSpinWin)
            << cue(Cue::FreeSpinsTotal);
        QTest::newRow("last free spin wins nothing, run won 51")
            << true << qint64(0) << qint64(51) << 0u << kSilent << cue(Cue::FreeSpinsTotal);
        QTest::newRow("last free spin, run won the stake exactly")
            << true << qint64(20) << qint64(30) << 0u << kSilent << kSilent;
        QTest::newRow("last free spin, run won nothing")
            << true << qint64(0) << qint64(0) << 0u << kSilent << kSilent;
    }
    void aFreeSpinRunSoundsItsWinsAndItsTotal() {
        QFETCH(bool, inRun);
        QFETCH(qint64, win);
        QFETCH(qint64, runWon);
        QFETCH(std::uint32_t, owed);
        QFETCH(std::optional<Cue>, winCue);
        QFETCH(std::optional<Cue>, runCue);
        MachineState state =
            Screen("Kafe   Salata Kartofi Vino   Vino", "Rakia  Rakia  Koniak  Bira   Bira",
                   "Salata Kafe   Vodka   Salata Kafe");
        state.WinAmount = win;
        state.TotalBet = 50;
        FreeSpinRun run;
        if (inRun) run = {10, 10 - owed, runWon};
        QCOMPARE(SpinResultCues(state, run).Win, winCue);
        QCOMPARE(FreeSpinsCue(FinishSpinInRun(run, win, 0, owed), 50), runCue);
    }

    // The base game's loop plays outside the features; the features' loop from a run's award
    // to its last free spin and through the bonus chain, in a run or not.
    void theMusicFollowsTheFeatures() {
        QCOMPARE(MusicFor(FreeSpinRun{}, false), Music::Base);
        QCOMPARE(MusicFor(FreeSpinRun{}, true), Music::Feature);
        QCOMPARE(MusicFor(FreeSpinRun{10, 0, 0}, false), Music::Feature);
        QCOMPARE(MusicFor(FreeSpinRun{10, 10, 300}, true), Music::Feature);
        FreeSpinRun run;
        FinishSpinInRun(run, 0, 10, 10);
        QCOMPARE(MusicFor(run, false), Music::Feature);
        for (std::uint32_t owed = 9;; --owed) {
            LaunchFreeSpin(run);
            FinishSpinInRun(run, 0, 0, owed);
            QCOMPARE(MusicFor(run, false), owed > 0 ? Music::Feature : Music::Base);
            if (owed == 0) break;
        }
    }

    void theBonusAndTheDoubleUpSoundTheirOutcomes() {
        QCOMPARE(GlassCue(false), Cue::GlassOpen);
        QCOMPARE(GlassCue(true), Cue::GlassMatch);
        QCOMPARE(DoubleStepCue(true), Cue::DoubleWin);
        QCOMPARE(DoubleStepCue(false), Cue::DoubleLose);
    }

    // Every cue has a sound file of its own.
    void everyCueHasItsOwnName() {
        std::set<std::string> names;
        for (int c = 0; c < kCueCount; ++c) {
            const std::string name = CueName(static_cast<Cue>(c));
            QVERIFY(!name.empty());
            QVERIFY2(names.insert(name).second, name.c_str());
        }
        QCOMPARE(std::string(CueName(Cue::Land3)), std::string("land3"));
        QCOMPARE(std::string(CueName(Cue::DoubleJoker)), std::string("double_joker"));
        QCOMPARE(std::string(CueName(Cue::LingerPulse)), std::string("linger_pulse"));
        QCOMPARE(std::string(MusicName(Music::Base)), std::string("music_base"));
        QCOMPARE(std::string(MusicName(Music::Feature)), std::string("music_feature"));
    }
};

QTEST_APPLESS_MAIN(SoundCuesTest)
#include "test_SoundCues.moc"
