// The game's sounds at their moments, heard through the Sound's listener (the audio path is not
// opened here): a press for a button that acts and nothing for a greyed one, the spin's start,
// each reel's landing in the tick it stops, the win by its size, the bonus and the double-up,
// the uncovering sounds between the pauses, and the mute by key, button and screen reader.
// Also the speaker where no sound server answers: it shows and reads that no sound can play.
// Also the embedded sounds themselves (format and loudness) and the mixer that plays them.
#include <QAccessible>
#include <QResource>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"
#include "kit/SoundMixer.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// One spin's screen: only line 1, the middle row, pays: five Kafe, 150 at 1 a line.
MachineState FiveKafe() {
    return Screen("Salata    Vino Koniak Rakia  Vodka", "Kafe      Kafe Kafe   Kafe   Kafe",
                  "Nadenitsa Bira Vino   Koniak Rakia");
}
// Three Kafe on the middle row: 15 at 1 a line.
MachineState ThreeKafe() {
    return Screen("Salata    Vino Koniak Rakia  Vodka", "Kafe      Kafe Kafe   Bira   Salata",
                  "Nadenitsa Bira Vino   Koniak Rakia");
}

Picture* ButtonNamed(TForm1& machine, const QString& name) {
    for (Picture* picture : machine.findChildren<Picture*>())
        if (picture->accessibleName() == name) return picture;
    return nullptr;
}
Picture* SoundButton(TForm1& machine) { return ButtonNamed(machine, "ЗВУК"); }

QString Reading(QWidget* component) {
    return QAccessible::queryAccessibleInterface(component)->text(QAccessible::Name);
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    std::optional<ScriptedDraws> script;
    PlayerHand hand;
    QStringList heard;  // the cues played and the pauses, in order

    TForm1& Form1() { return program->Form1; }
    MachineState& State() { return Form1().State; }
    // What was heard up to a spin's landings: a slow turn of the loop (a sanitized build on a
    // busy machine) lets the spin's timer catch up on its due ticks and land the first reel
    // before a check of what a press did.
    QStringList HeardBeforeTheLandings() const {
        QStringList before = heard;
        while (!before.isEmpty() && before.last().startsWith("land")) before.removeLast();
        return before;
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        program = std::make_unique<Program>();
        heard.clear();
        program->Sounds.SetListener([this](Cue cue) { heard << CueName(cue); });
        Form1().Pause.SetSleep(
            [this](QWidget&, int ms) { heard << "pause " + QString::number(ms); });
        Form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form1()));
    }
    void cleanup() {
        Form1().Timer1->stop();
        script.reset();
        program.reset();
    }

    // A click on a button that acts sounds a soft press before what the button does; a greyed
    // button (Double before any win, the lines' plus at 50, a meter box while Double is grey)
    // makes no sound at all.
    void aButtonThatActsSoundsAndAGreyedOneDoesNot_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("СТАРТ") << "СТАРТ" << QStringList{"press", "spin"};
        QTest::newRow("КАНАЛ +") << "КАНАЛ +" << QStringList{"press"};
        QTest::newRow("ЛИНИИ - ") << "ЛИНИИ -" << QStringList{"press"};
        QTest::newRow("greyed ДУБЪЛ") << "ДУБЪЛ" << QStringList{};
        QTest::newRow("the balance box while Double is grey") << "БАЛАНС" << QStringList{};
        QTest::newRow("the banknotes while Double is grey") << "Банкноти" << QStringList{};
    }
    void aButtonThatActsSoundsAndAGreyedOneDoesNot() {
        QFETCH(QString, button);
        QFETCH(QStringList, sounds);
        Picture* target = nullptr;
        for (Picture* picture : Form1().findChildren<Picture*>())
            if (picture->accessibleName() == button) target = picture;
        QVERIFY(target != nullptr);
        hand.Click(*target);
        TakeQueuedInput();
        QCOMPARE(HeardBeforeTheLandings(), sounds);
    }

    // While the reels spin every button of the machine is greyed: a click on any makes no sound.
    void theGreyedButtonsOfASpinAreSilent() {
        Form1().ImageStartClick();
        QVERIFY(Form1().Timer1->isActive());
        heard.clear();
        for (Picture* button :
             {Form1().ImageStart, Form1().ImageTablica, Form1().ImageDouble, Form1().ImageLinesPlus,
              Form1().ImageLinesMinus, Form1().ImageKanalPlus, Form1().ImageKanalMinus})
            hand.Click(*button);
        TakeQueuedInput();
        QVERIFY(!heard.contains("press"));
    }

    // Space on the machine is СТАРТ: the same press and start as a click.
    void aKeySoundsAsTheClickDoes() {
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QCOMPARE(HeardBeforeTheLandings(), (QStringList{"press", "spin"}));
    }

    // Each reel lands with its own sound in the very tick it stops, after 8, 12, 15, 18 and 21
    // symbol steps of 13 ticks; the win comes with the last landing, sized in total stakes, and
    // a return no greater than the stake is not celebrated at all.
    void aSpinSoundsEachLandingAndItsWin_data() {
        QTest::addColumn<MachineState>("screen");
        QTest::addColumn<std::uint32_t>("lines");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<QString>("winSound");
        QTest::newRow("15 back on a stake of 20") << ThreeKafe() << 20u << qint64(15) << QString();
        QTest::newRow("the stake back") << ThreeKafe() << 15u << qint64(15) << QString();
        QTest::newRow("3 stakes") << FiveKafe() << 50u << qint64(150) << "win_small";
        QTest::newRow("15 stakes") << FiveKafe() << 10u << qint64(150) << "win_medium";
        QTest::newRow("30 stakes") << FiveKafe() << 5u << qint64(150) << "win_big";
    }
    void aSpinSoundsEachLandingAndItsWin() {
        QFETCH(MachineState, screen);
        QFETCH(std::uint32_t, lines);
        QFETCH(qint64, win);
        QFETCH(QString, winSound);
        State().LineCount = lines;
        State().TotalBet = lines * State().LineBet;
        script.emplace(Form1().Random);
        ScriptSpinTo(Form1(), *script, screen);
        QStringList landings;  // each landing with the tick it came in
        int tick = 0;
        program->Sounds.SetListener([&](Cue cue) {
            heard << CueName(cue);
            if (QString(CueName(cue)).startsWith("land"))
                landings << QString("%1 at tick %2").arg(CueName(cue)).arg(tick);
        });
        Form1().ImageStartClick();
        while (Form1().Timer1->isActive() && tick < 1000) {
            ++tick;
            Form1().Timer1Timer();
        }
        QCOMPARE(State().WinAmount, win);
        QCOMPARE(landings,
                 (QStringList{"land1 at tick 104", "land2 at tick 156", "land3 at tick 195",
                              "land4 at tick 234", "land5 at tick 273"}));
        QStringList expected{"spin", "land1", "land2", "land3", "land4", "land5"};
        if (!winSound.isEmpty()) expected << winSound;
        QCOMPARE(heard, expected);
    }

    // The bonus opens with its fanfare; the bottle is uncorked, and each multiplier uncovers
    // with its sound once the pause before it is over, one a second, through the pauses. A roll
    // starts before each second's pause and the pulse before the six seconds' wait, so the
    // waits are never silent: the sounds play on through the pauses.
    void theBottlesSoundTheirPickAndEachUncovering() {
        script.emplace(Form1().Random);
        script->Add({0, 1, 2, 3, 4});  // multipliers 1 to 5 in bottle order
        program->Form3.FormShow();
        program->Form3.BottleClick(2);
        QStringList expected{"bonus_start", "bottle_pick"};
        for (int bottle = 1; bottle <= 5; ++bottle)
            expected << "bottle_roll"
                     << "pause 1000"
                     << "bottle_uncover";
        expected << "linger_pulse"
                 << "pause 6000";
        QCOMPARE(heard, expected);
        QCOMPARE(program->Sounds.MusicNow(), Music::Feature);  // the bonus chain's loop
    }

    // A glass opens with a clink, the third of one sum with the toast, and the fifteen sums
    // uncover with a light tap each, 300 ms apart.
    void theGlassesSoundEachOpeningTheMatchAndEachUncovering() {
        State().GlassBase = 3;
        State().BonusBottle = 2;
        State().BonusMultiplier = 3;
        script.emplace(Form1().Random);
        for (std::uint32_t g = 0; g < 15; ++g) script->Add(g);  // glasses 1..3 hold 15
        program->Form4.FormShow();
        program->Form4.Chasha1Click();
        program->Form4.Chasha2Click();
        program->Form4.Chasha3Click();
        // One roll rises under all fifteen sums.
        QStringList expected{"glass_open", "glass_open", "glass_match", "glass_roll"};
        for (int glass = 1; glass <= 15; ++glass)
            expected << "pause 300"
                     << "glass_uncover";
        expected << "linger_pulse"
                 << "pause 6000";
        QCOMPARE(heard, expected);
    }

    // The bonus win is celebrated by its size in total stakes like a spin's, and not at all when
    // it is no more than the stake.
    void theBonusWinSoundsByItsSize_data() {
        QTest::addColumn<std::uint32_t>("prize");
        QTest::addColumn<std::uint32_t>("multiplier");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("15 x 1 x 1 on a stake of 50") << 15u << 1u << QStringList{};
        QTest::newRow("30 x 5 x 1: 3 stakes") << 30u << 5u << QStringList{"win_small"};
        QTest::newRow("450 x 5 x 1: 45 stakes") << 450u << 5u << QStringList{"win_big"};
    }
    void theBonusWinSoundsByItsSize() {
        QFETCH(std::uint32_t, prize);
        QFETCH(std::uint32_t, multiplier);
        QFETCH(QStringList, sounds);
        State().GlassPrize = prize;
        State().BonusMultiplier = static_cast<std::uint8_t>(multiplier);
        program->Form5.FormShow();
        QCOMPARE(heard, sounds);
    }

    // The double-up: the guess sounds at once, a won rung after the suspense, a lost game at
    // once before its pauses; the joker and the collect have their own sounds.
    void theDoubleUpSoundsItsGuessesAndOutcomes_data() {
        QTest::addColumn<std::uint32_t>("draw");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("vodka drawn: won")
            << 1u << QStringList{"double_guess", "pause 1000", "double_win"};
        QTest::newRow("beer drawn: lost")
            << 0u << QStringList{"double_guess", "double_lose", "pause 4000", "pause 1000"};
    }
    void theDoubleUpSoundsItsGuessesAndOutcomes() {
        QFETCH(std::uint32_t, draw);
        QFETCH(QStringList, sounds);
        AfterAWinOf(Form1(), 10);
        script.emplace(Form1().Random);
        script->Add(draw);
        TForm6& doubleUp = program->Form6;
        doubleUp.FormShow();
        doubleUp.Image1Click();  // vodka
        QCOMPARE(heard, sounds);
    }
    void theJokerAndTheCollectSoundTheirOwn() {
        AfterAWinOf(Form1(), 10);
        TForm6& doubleUp = program->Form6;
        doubleUp.FormShow();
        doubleUp.Image4Click();
        doubleUp.Image3Click();
        QCOMPARE(heard, (QStringList{"double_joker", "double_collect"}));
    }

    // M (or the Cyrillic М) and the speaker button toggle the mute; muted, nothing sounds, and
    // the speaker tells a screen reader which way it is.
    void theMuteTogglesByKeyAndButtonAndSilencesEverything() {
        Picture* speaker = SoundButton(Form1());
        QVERIFY(speaker != nullptr);
        QCOMPARE(Reading(speaker), QString("ЗВУК включен"));
        QVERIFY(QAccessible::queryAccessibleInterface(speaker)->actionInterface() != nullptr);
        hand.Key(Form1(), Qt::Key_M);
        TakeQueuedInput();
        QVERIFY(program->Sounds.Muted());
        QCOMPARE(Reading(speaker), QString("ЗВУК изключен"));
        heard.clear();
        hand.Click(*Form1().ImageKanalPlus);
        hand.Click(*Form1().ImageStart);
        TakeQueuedInput();
        QVERIFY(Form1().Timer1->isActive());  // the game went on
        QCOMPARE(heard, QStringList{});
        Form1().Timer1->stop();
        hand.Key(Form1(), u'М');
        TakeQueuedInput();
        QVERIFY(!program->Sounds.Muted());
        QCOMPARE(heard, QStringList{"press"});  // the unmuting press is heard
        hand.Click(*speaker);
        TakeQueuedInput();
        QVERIFY(program->Sounds.Muted());
    }

    // The music has its own switch: N (or Н in a Cyrillic layout) and the note beside the
    // speaker turn it off and on again, and --no-music starts with it off (the program sets the
    // switch from the command line as here). The mute leaves the music's switch as it is. The
    // note shows and reads which way it is, told to a screen reader as the speaker's is.
    void theMusicTogglesByKeyAndOption_data() {
        QTest::addColumn<bool>("noMusicOption");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("no option, no key") << false << QList<int>{} << true;
        QTest::newRow("N") << false << QList<int>{Qt::Key_N} << false;
        QTest::newRow("Н in a Cyrillic layout") << false << QList<int>{u'Н'} << false;
        QTest::newRow("N, then Н") << false << QList<int>{Qt::Key_N, u'Н'} << true;
        QTest::newRow("M mutes but leaves the music on") << false << QList<int>{Qt::Key_M} << true;
        QTest::newRow("--no-music") << true << QList<int>{} << false;
        QTest::newRow("--no-music, then N") << true << QList<int>{Qt::Key_N} << true;
        QTest::newRow("--no-music, then M twice")
            << true << QList<int>{Qt::Key_M, Qt::Key_M} << false;
        QTest::newRow("other letters do nothing") << false << QList<int>{Qt::Key_B, u'Б'} << true;
    }
    void theMusicTogglesByKeyAndOption() {
        QFETCH(bool, noMusicOption);
        QFETCH(QList<int>, keys);
        QFETCH(bool, musicOn);
        program->Sounds.SetMusicOn(!noMusicOption);
        Picture* note = ButtonNamed(Form1(), "МУЗИКА");
        QVERIFY(note != nullptr);
        QVERIFY(QAccessible::queryAccessibleInterface(note)->actionInterface() != nullptr);
        for (int key : keys) hand.Key(Form1(), key);
        TakeQueuedInput();
        QCOMPARE(program->Sounds.MusicOn(), musicOn);
        QCOMPARE(Reading(note), QString(musicOn ? "МУЗИКА включена" : "МУЗИКА изключена"));
        const qreal ratio = note->devicePixelRatioF();
        QCOMPARE(note->picture().toImage(),
                 Artwork(musicOn ? "main/music_on" : "main/music_off", ratio).toImage());
        // A click on the note turns it the other way.
        hand.Click(*note);
        TakeQueuedInput();
        QCOMPARE(program->Sounds.MusicOn(), !musicOn);
    }

    // A run of free spins: its award, each free spin's win with the free spin's own light sound,
    // the last one's with the run's fanfare for its total (150 on a stake of 50). The music
    // follows: the base game's loop at the opening, the features' loop from the award to the
    // last free spin, then the base game's again.
    void theFreeSpinRunSoundsItsWinsItsTotalAndItsMusic() {
        QCOMPARE(program->Sounds.MusicNow(), Music::Base);
        script.emplace(Form1().Random);
        ScriptSpinTo(Form1(), *script, ThreeSkaters());
        Form1().ImageStartClick();
        RunSpin(Form1());
        QCOMPARE(Form1().State.FreeSpins, 10u);
        QVERIFY(heard.contains("free_spins"));
        QCOMPARE(program->Sounds.MusicNow(), Music::Feature);
        // On to the run's last free spin: it stops, the run ends, the base game's loop is back.
        Form1().State.FreeSpins = 1;
        ScriptSpinTo(Form1(), *script, FiveKafe());
        Form1().Timer3Timer();
        QCOMPARE(program->Sounds.MusicNow(), Music::Feature);  // still the run's, spinning
        heard.clear();
        RunSpin(Form1());
        QCOMPARE(Form1().State.FreeSpins, 0u);
        QCOMPARE(Form1().State.WinAmount, qint64(150));
        QCOMPARE(heard.mid(heard.size() - 3),
                 (QStringList{"land5", "free_spin_win", "free_spins_total"}));
        QVERIFY(!heard.contains("win_small"));
        QCOMPARE(program->Sounds.MusicNow(), Music::Base);
    }

    // Where no sound server answers, the opened sound cannot play: the speaker is not "on" but
    // shows and reads so, muted it is off as ever, and unmuting (which looks for the server
    // again) leaves it saying so while there is still none.
    void theSpeakerShowsWhenNoSoundCanPlay() {
        Picture* speaker = SoundButton(Form1());
        QVERIFY(speaker != nullptr);
        const qreal ratio = speaker->devicePixelRatioF();
        const auto shows = [&](const char* art) {
            return speaker->picture().toImage() == Artwork(art, ratio).toImage();
        };
        QVERIFY(shows("main/sound_on"));
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/zebrovanta-test/native");
        program->Sounds.OpenAfterFirstFrame();
        Form1().repaint();
        QTRY_VERIFY_WITH_TIMEOUT(program->Sounds.CannotPlay(), 5000);
        if (server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", server);
        QVERIFY(!program->Sounds.Audible());
        QCOMPARE(Reading(speaker), QString("ЗВУК недостъпен"));
        QVERIFY(shows("main/sound_lost"));
        QVERIFY(!shows("main/sound_on"));
        QCOMPARE(speaker->accessibleDescription(), QString("няма връзка със звуковия сървър"));

        hand.Key(Form1(), Qt::Key_M);
        TakeQueuedInput();
        QCOMPARE(Reading(speaker), QString("ЗВУК изключен"));
        QVERIFY(shows("main/sound_off"));
        hand.Key(Form1(), Qt::Key_M);
        TakeQueuedInput();
        QTest::qWait(200);  // a look for the server, had it been tried, has failed by now
        QCOMPARE(Reading(speaker), QString("ЗВУК недостъпен"));
        QVERIFY(shows("main/sound_lost"));
    }

    // The sounds embedded in the program: 16-bit mono at 44100 Hz, every peak at or under
    // -6.1 dBFS (so two together never clip), and all at one loudness: -23 dBFS RMS over the
    // sounding part, the press 8 dB under the others and the suspense beds 6 dB under. A
    // moment's sound lasts 20 ms to 2 s; a bed fills a wait of up to 6 s, ending before it.
    void theEmbeddedSoundsShareOneLoudness() {
        for (int c = 0; c < kCueCount; ++c) {
            const Cue cue = static_cast<Cue>(c);
            const bool bed =
                cue == Cue::BottleRoll || cue == Cue::GlassRoll || cue == Cue::LingerPulse;
            const char* name = CueName(cue);
            const QResource wav(QString(":/sounds/") + name + ".wav");
            QVERIFY2(wav.isValid(), name);
            QCOMPARE(wav.compressionAlgorithm(), QResource::NoCompression);
            const QByteArray data = wav.uncompressedData();
            QVERIFY2(data.startsWith("RIFF") && data.mid(8, 8) == "WAVEfmt ", name);
            const auto* header = reinterpret_cast<const std::uint16_t*>(data.constData() + 20);
            QCOMPARE(header[0], std::uint16_t(1));   // PCM
            QCOMPARE(header[1], std::uint16_t(1));   // mono
            QCOMPARE(header[7], std::uint16_t(16));  // bits
            std::uint32_t rate = 0;                  // the resource is only two-byte aligned
            std::memcpy(&rate, data.constData() + 24, sizeof rate);
            QCOMPARE(rate, 44100u);
            const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData() + 44);
            const qsizetype count = (data.size() - 44) / 2;
            QVERIFY2(count > 44100 / 50 && count < 44100 * (bed ? 6 : 2), name);
            double peak = 0, energy = 0;
            for (qsizetype i = 0; i < count; ++i) {
                peak = std::max(peak, std::abs(samples[i] / 32768.0));
                energy += (samples[i] / 32768.0) * (samples[i] / 32768.0);
            }
            const double rmsDb = 10 * std::log10(energy / double(count));
            QVERIFY2(20 * std::log10(peak) <= -6.1 + 0.01, name);
            const double target = cue == Cue::Press ? -31.0 : bed ? -29.0 : -23.0;
            QVERIFY2(std::abs(rmsDb - target) < 1.0,
                     qPrintable(QString("%1: %2 dBFS RMS").arg(name).arg(rmsDb)));
        }
    }

    // The beds end before the waits they fill, so the reveal after the wait resolves them: a
    // bottle's roll within its second, the sums' roll within their 15 x 300 ms, the pulse
    // within the six seconds after the last uncovering.
    void theSuspenseEndsBeforeItsReveal_data() {
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("a bottle's roll") << int(Cue::BottleRoll) << 1000;
        QTest::newRow("the sums' roll") << int(Cue::GlassRoll) << 4500;
        QTest::newRow("the pulse") << int(Cue::LingerPulse) << 6000;
    }
    void theSuspenseEndsBeforeItsReveal() {
        QFETCH(int, cue);
        QFETCH(int, waitMs);
        const QResource wav(QString(":/sounds/") + CueName(static_cast<Cue>(cue)) + ".wav");
        const qint64 ms = (wav.uncompressedData().size() - 44) / 2 * 1000 / 44100;
        QVERIFY2(ms <= waitMs && ms >= waitMs * 85 / 100,
                 qPrintable(QString("%1 ms for a wait of %2 ms").arg(ms).arg(waitMs)));
    }

    // The music's loops: well under the sounds (-35 dBFS RMS, 12 dB under), a few seconds
    // long, and round: the last sample leads into the first as the loop's last millisecond
    // moves from sample to sample. A loop made straight would start from nothing while its end
    // still rings, a step of tens where the ringing moves by a few.
    void theMusicLoopsSitUnderTheSoundsAndJoinThemselves_data() {
        QTest::addColumn<int>("music");
        QTest::newRow("base") << int(Music::Base);
        QTest::newRow("features") << int(Music::Feature);
    }
    void theMusicLoopsSitUnderTheSoundsAndJoinThemselves() {
        QFETCH(int, music);
        const char* name = MusicName(static_cast<Music>(music));
        const QResource wav(QString(":/sounds/") + name + ".wav");
        QVERIFY2(wav.isValid(), name);
        QCOMPARE(wav.compressionAlgorithm(), QResource::NoCompression);
        const QByteArray data = wav.uncompressedData();
        const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData() + 44);
        const qsizetype count = (data.size() - 44) / 2;
        QVERIFY2(count > 44100 * 4 && count < 44100 * 20, name);
        double energy = 0;
        for (qsizetype i = 0; i < count; ++i)
            energy += (samples[i] / 32768.0) * (samples[i] / 32768.0);
        const double rmsDb = 10 * std::log10(energy / double(count));
        QVERIFY2(std::abs(rmsDb - -35.0) < 1.0, qPrintable(QString("%1 dBFS RMS").arg(rmsDb)));
        int ending = 0;  // the largest step within the loop's last millisecond
        for (qsizetype i = count - 44100 / 1000; i < count; ++i)
            ending = std::max(ending, std::abs(samples[i] - samples[i - 1]));
        const int seam = std::abs(samples[0] - samples[count - 1]);
        QVERIFY2(seam <= 2 * ending + 2,
                 qPrintable(QString("the seam steps %1, the loop's end %2").arg(seam).arg(ending)));
    }

    // The mixer plays a loop round and round without a seam under the sounds; a new loop
    // takes over with a cross-fade and the old one is gone after it; Clear stops it at once.
    void theMixerLoopsTheMusicWithoutASeam() {
        SoundMixer mixer;
        std::vector<std::int16_t> loop(1000);
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] = static_cast<std::int16_t>(i % 7 * 100 - 300);
        mixer.SetLoop(loop);
        QVERIFY(mixer.Playing());
        std::vector<std::int16_t> out(256);
        for (std::size_t block = 0; block < 12; ++block) {
            mixer.Mix(out);
            for (std::size_t i = 0; i < out.size(); ++i)
                QCOMPARE(out[i], loop[(block * out.size() + i) % loop.size()]);
        }
        mixer.SetLoop(loop);  // the same loop again goes on where it is
        mixer.Mix(out);
        QCOMPARE(out[0], loop[12 * 256 % 1000]);
        const std::vector<std::int16_t> other(700, 50);
        mixer.SetLoop(other);
        std::vector<std::int16_t> fade(44100 / 2);
        mixer.Mix(fade);
        QVERIFY(fade[0] != 50);                   // the old loop still sounds
        QCOMPARE(fade.back(), std::int16_t(50));  // the new one alone after the cross-fade
        const std::vector<std::int16_t> blip(10, 1000);
        mixer.Add(blip);
        mixer.Mix(out);
        QCOMPARE(out[0], std::int16_t(1050));  // a sound over the loop
        mixer.Clear();
        QVERIFY(!mixer.Playing());
        mixer.Mix(out);
        for (std::int16_t sample : out) QCOMPARE(sample, std::int16_t(0));
        mixer.SetLoop(other);
        mixer.SetLoop({});
        QVERIFY(mixer.Playing());  // fading out
        mixer.Mix(fade);
        QVERIFY(!mixer.Playing());
    }

    // Two sounds at the loudest a sound is made (-6.1 dBFS) add up exactly, under full scale.
    // Three would clip: the limiter brings the whole mix down instead, keeping its shape, and
    // rises back gently. A sound that has ended leaves silence.
    void theMixerNeverClips() {
        SoundMixer mixer;
        std::vector<std::int16_t> out(256);
        const std::vector<std::int16_t> loud(512, 16235);
        mixer.Add(loud);
        mixer.Add(loud);
        mixer.Mix(out);
        for (std::int16_t s : out) QCOMPARE(s, std::int16_t(32470));
        mixer.Clear();

        std::vector<std::int16_t> ramp(256);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<std::int16_t>(16235 * (i + 1) / ramp.size());
        for (int voice = 0; voice < 3; ++voice) mixer.Add(ramp);
        mixer.Mix(out);
        QCOMPARE(out[255], std::int16_t(32767));
        QVERIFY2(std::abs(out[127] - 16384) <= 2, qPrintable(QString::number(out[127])));
        QVERIFY(std::is_sorted(out.begin(), out.end()));
        QVERIFY(!mixer.Playing());

        mixer.Mix(out);
        for (std::int16_t s : out) QCOMPARE(s, std::int16_t(0));
        mixer.Add(std::vector<std::int16_t>(10, 100));
        QVERIFY(mixer.Playing());
    }
};

QTEST_MAIN(SoundTest)
#include "test_Sound.moc"
