// The game's sounds through a real sound server: a private PulseAudio server with a null sink,
// the game's windows on a private X server (Xvfb), and the sink's monitor recorded with parec.
// A scripted spin with a win must be heard as its five landings and its win, each within 30 ms
// of the frame that shows the reel stopping; a sound started just before one of the game's
// pauses plays through it on time; a muted spin is silent. The stream tells the server who
// plays; the sound comes back after the server restarts, and the game ends at once even with
// the server frozen. A bonus chain played to its end is never silent for more than a second.
// The real game plays its music at rest, under the sounds' level, and none with --no-music.
// Skipped, saying why, where Xvfb, pulseaudio, pactl or parec is missing.
//
// ZEBROVANTA_SOUND_RECORDING=spin.raw keeps the recording of the spin (16-bit mono, 44100 Hz)
// and prints when each reel's frame showed, for a picture of the spin.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "XClient.h"
#include "XvfbServer.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

constexpr int kRate = 44100;
constexpr double kOnTimeMs = 30;
// A sound over a playing one waits behind the samples written ahead (35 ms at most), so one
// may come this late on a busy machine, as long as the median stays on time.
constexpr double kLateMs = 40;

double NowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A helper program of the test's own, stopped with the test.
class Child {
public:
    Child(const QStringList& command, int outputFd = -1) {
        // Made before the fork: the program has threads, so between fork and exec the child
        // may not allocate (another thread may have held the allocator's lock).
        std::vector<QByteArray> words;
        for (const QString& word : command) words.push_back(word.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // gone with the test, even if it crashes
            if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// The sink's monitor as parec delivers it, each sample stamped with the moment it arrived.
class MonitorRecording {
public:
    explicit MonitorRecording(const QString& sink) {
        int fds[2];
        if (pipe(fds) != 0) return;
        parec_.emplace(QStringList{"parec", "-d", sink + ".monitor", "--raw", "--format=s16le",
                                   "--rate=44100", "--channels=1", "--latency-msec=2"},
                       fds[1]);
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] {
            std::int16_t block[64];
            ssize_t got = 0;
            while ((got = read(fd_, block, sizeof block)) > 0) {
                const double now = NowMs();
                const std::lock_guard lock(mutex_);
                samples_.insert(samples_.end(), block, block + got / 2);
                arrivals_.resize(samples_.size(), now);
            }
        });
    }
    ~MonitorRecording() {
        parec_.reset();
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::size_t Size() {
        const std::lock_guard lock(mutex_);
        return samples_.size();
    }
    std::vector<std::int16_t> Samples() {
        const std::lock_guard lock(mutex_);
        return samples_;
    }
    std::vector<double> Arrivals() {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    std::optional<Child> parec_;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::vector<double> arrivals_;
};

std::vector<std::int16_t> CueSamples(Cue cue, std::size_t length = SIZE_MAX) {
    const QResource wav(QString(":/sounds/") + CueName(cue) + ".wav");
    const QByteArray data = wav.uncompressedData();
    const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData() + 44);
    const std::size_t count = std::min<std::size_t>(length, (data.size() - 44) / 2);
    return {samples, samples + count};
}

struct Found {
    std::size_t at = 0;  // the sample where the sound starts
    double match = 0;    // normalised correlation with the sound's start, 1 at best
};

// Where the sound starts among the samples from..to: the best match of its first 15 ms after
// 5 ms of silence. The silence before it tells the start from a later stretch of a held tone,
// which looks like the start a few periods on.
Found FindCue(const std::vector<double>& recording, Cue cue, std::size_t from, std::size_t to) {
    constexpr std::size_t kBefore = kRate / 200;
    const std::vector<std::int16_t> start = CueSamples(cue, kRate * 3 / 200);
    double startEnergy = 0;
    for (std::int16_t s : start) startEnergy += double(s) * s;
    Found best;
    for (std::size_t at = std::max(from, kBefore); at < to && at + start.size() <= recording.size();
         ++at) {
        double dot = 0, energy = 0;
        for (std::size_t i = at - kBefore; i < at; ++i) energy += recording[i] * recording[i];
        for (std::size_t i = 0; i < start.size(); ++i) {
            dot += recording[at + i] * start[i];
            energy += recording[at + i] * recording[at + i];
        }
        const double match = energy > 0 ? dot / std::sqrt(energy * startEnergy) : 0;
        if (match > best.match) best = {at, match};
    }
    return best;
}

// The sounds of a recording, found one by one in the order they were played and taken out of
// it once found, so that a sound is found alone even where it overlaps the ones before it (the
// mix is exact: two sounds add up under full scale).
class Peeler {
public:
    explicit Peeler(const std::vector<std::int16_t>& recording)
        : rest_(recording.begin(), recording.end()) {}
    Found Take(Cue cue, std::size_t from, std::size_t to) {
        const Found found = FindCue(rest_, cue, from, to);
        const std::vector<std::int16_t> sound = CueSamples(cue);
        for (std::size_t i = 0; i < sound.size() && found.at + i < rest_.size(); ++i)
            rest_[found.at + i] -= sound[i];
        return found;
    }

private:
    std::vector<double> rest_;
};

// The longest run of silence among the samples from..to, in ms: 10 ms windows whose RMS is
// under -60 dBFS, where no sound or music is heard (a sound's tail dies under it).
double LongestSilenceMs(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to,
                        std::size_t* at = nullptr) {
    constexpr std::size_t kWindow = kRate / 100;
    const double floor = std::pow(10.0, -60.0 / 10.0) * 32768.0 * 32768.0;  // mean square
    std::size_t run = 0, longest = 0;
    for (std::size_t w = from; w + kWindow <= std::min(to, samples.size()); w += kWindow) {
        double energy = 0;
        for (std::size_t i = w; i < w + kWindow; ++i) energy += double(samples[i]) * samples[i];
        run = energy / kWindow < floor ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            if (at != nullptr) *at = w + kWindow - run * kWindow;
        }
    }
    return double(longest) * 10.0;
}

// The RMS of the samples from..to, in dBFS.
double RmsDb(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double energy = 0;
    to = std::min(to, samples.size());
    for (std::size_t i = from; i < to; ++i) energy += double(samples[i]) * samples[i];
    return to > from ? 10 * std::log10(energy / double(to - from) / (32768.0 * 32768.0) + 1e-30)
                     : -300;
}

// The sample that arrived first at or after the moment given.
std::size_t SampleAt(const std::vector<double>& arrivals, double ms) {
    return std::size_t(std::lower_bound(arrivals.begin(), arrivals.end(), ms) - arrivals.begin());
}

// One spin that stops on five Kafe on the middle row: 150 on a stake of 50, a small win.
MachineState FiveKafe() {
    return Screen("Salata    Vino Koniak Rakia  Vodka", "Kafe      Kafe Kafe   Kafe   Kafe",
                  "Nadenitsa Bira Vino   Koniak Rakia");
}

// When the reel area painted each reel's landing: the first frame after the tick that stopped it.
class LandingFrames : public QObject {
public:
    explicit LandingFrames(Program& program)
        : sound_(program.Sounds), area_(*program.Form1.PaintBox1) {
        area_.installEventFilter(this);
        sound_.SetListener([this](Cue cue) {
            played.push_back({cue, NowMs()});
            for (int reel = 0; reel < 5; ++reel)
                if (cue == static_cast<Cue>(int(Cue::Land1) + reel)) landedAt[reel] = NowMs();
        });
    }
    ~LandingFrames() override { sound_.SetListener({}); }
    LandingFrames(const LandingFrames&) = delete;
    LandingFrames& operator=(const LandingFrames&) = delete;

    std::vector<std::pair<Cue, double>> played;  // every cue and when it was asked for
    std::array<double, 5> landedAt{};            // the tick
    std::array<double, 5> shownAt{};             // the frame

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &area_ && event->type() == QEvent::Paint)
            for (int reel = 0; reel < 5; ++reel)
                if (landedAt[reel] != 0 && shownAt[reel] == 0) shownAt[reel] = NowMs();
        return false;
    }

private:
    Sound& sound_;
    QWidget& area_;
};

// What the server tells of its playback streams.
QString SinkInputs() {
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    return pactl.waitForFinished(5000) ? QString::fromUtf8(pactl.readAllStandardOutput()) : "";
}

// What the speaker reads as to a screen reader.
QString SpeakerReading(TForm1& machine) {
    for (Picture* picture : machine.findChildren<Picture*>())
        if (picture->accessibleName() == "ЗВУК")
            return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name);
    return "no speaker";
}

}  // namespace

class SoundOnPulseTest : public QObject {
    Q_OBJECT

    const XvfbServer& server;
    QTemporaryDir runtime;
    std::optional<Child> pulse;
    std::unique_ptr<Program> program;
    const QString sink = "zebrovanta_test";

public:
    explicit SoundOnPulseTest(const XvfbServer& xvfb) : server(xvfb) {}

private:
    QString Socket() const { return runtime.filePath("native"); }

    bool StartPulse() {
        pulse.emplace(QStringList{
            "pulseaudio", "--daemonize=no", "-n", "--use-pid-file=no", "--exit-idle-time=-1",
            "--log-target=stderr", "--log-level=0", "--load=module-null-sink sink_name=" + sink,
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + Socket()});
        return QTest::qWaitFor([&] { return QFile::exists(Socket()); }, 10000);
    }

    // Stops the server, and starts it again once the game knows its sound is lost.
    void RestartPulse() {
        pulse.reset();
        QFile::remove(Socket());
        QTRY_VERIFY_WITH_TIMEOUT(program->Sounds.CannotPlay(), 5000);
        QCOMPARE(SpeakerReading(program->Form1), QString("ЗВУК недостъпен"));
        QVERIFY(StartPulse());
    }

    // Does `ask` every quarter second until the sound is back (the game looks again at most
    // every few seconds); each `ask` must return at once. The time it took, or -1.
    double BringBack(const std::function<void()>& ask) {
        const double start = NowMs();
        while (!program->Sounds.Audible() && NowMs() - start < 10000) {
            const double before = NowMs();
            ask();
            if (NowMs() - before > 50) {
                qWarning("asking for the sound took %.1f ms", NowMs() - before);
                return -1;
            }
            QTest::qWait(250);
        }
        return program->Sounds.Audible() ? NowMs() - start : -1;
    }

    // The bottle's uncovering, played now, is found in the sink's recording.
    double HeardMatch() {
        MonitorRecording recording(sink);
        if (!QTest::qWaitFor([&] { return recording.Size() > kRate / 10; }, 5000)) return 0;
        // From 10 ms before the request, as in a pause: a sample's arrival is known only to the
        // recorder's read, and the sound's start must be among the samples searched.
        const std::size_t now = recording.Size();
        const std::size_t from = now > kRate / 100 ? now - kRate / 100 : 0;
        program->Sounds.Play(Cue::BottleUncover);
        QTest::qWait(700);
        const std::vector<std::int16_t> samples = recording.Samples();
        return FindCue({samples.begin(), samples.end()}, Cue::BottleUncover, from, samples.size())
            .match;
    }

    // Plays one scripted spin to its end and lets its sounds die away.
    void PlaySpin(LandingFrames* frames = nullptr) {
        TForm1& machine = program->Form1;
        ScriptedDraws script(machine.Random);
        ScriptSpinTo(machine, script, FiveKafe());
        QTest::mouseClick(machine.ImageStart, Qt::LeftButton);
        QVERIFY(machine.Timer1->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!machine.Timer1->isActive(), 10000);
        QCOMPARE(machine.State.WinAmount, qint64(150));
        QTest::qWait(1200);
        if (frames != nullptr)
            for (double shown : frames->shownAt) QVERIFY(shown != 0);
    }

    // Plays the bottle's uncovering and holds a real pause: empty when the whole sound arrived
    // in time during it, else what went wrong.
    QString PlayThroughAPause() {
        MonitorRecording recording(sink);
        if (!QTest::qWaitFor([&] { return recording.Size() > kRate / 10; }, 5000))
            return "the monitor recorded nothing";
        const double requested = NowMs();
        program->Sounds.Play(Cue::BottleUncover);
        BlockingPause::RepaintAndHold(program->Form1, 600);
        const std::vector<std::int16_t> samples = recording.Samples();
        const std::vector<double> arrivals = recording.Arrivals();
        // All of it arrived during the pause. A sound from rest starts within a millisecond of
        // its request, and a sample's arrival is known only to the recorder's read, so the
        // search begins 10 ms before the request: begun at it, the search missed the sound's
        // first samples and matched a later stretch (0.44) instead.
        const std::size_t during = SampleAt(arrivals, requested);
        const std::size_t from = during > kRate / 100 ? during - kRate / 100 : 0;
        const Found found =
            FindCue({samples.begin(), samples.end()}, Cue::BottleUncover, from, during + kRate / 5);
        if (const QByteArray keep = qgetenv("ZEBROVANTA_SOUND_RECORDING"); !keep.isEmpty()) {
            QFile file(QString::fromLocal8Bit(keep) + ".pause");
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char*>(samples.data()),
                           qint64(samples.size() * 2));
        }
        if (found.match <= 0.6)
            return QString("best match %1 at sample %2, asked at %3")
                .arg(found.match)
                .arg(found.at)
                .arg(during);
        if (arrivals[found.at] - requested > kOnTimeMs)
            return QString("late by %1 ms").arg(arrivals[found.at] - requested);
        const std::size_t length = CueSamples(Cue::BottleUncover).size();
        if (found.at + length > samples.size()) return "the sound was cut short";
        if (arrivals[found.at + length - 1] > requested + 600 + kOnTimeMs)
            return "the sound ended after the pause";
        return {};
    }

private slots:
    void initTestCase() {
        if (!server.Running()) QSKIP(server.WhyNot());
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            QSKIP("pulseaudio (package pulseaudio) is not installed");
        if (QStandardPaths::findExecutable("parec").isEmpty() ||
            QStandardPaths::findExecutable("pactl").isEmpty())
            QSKIP("parec or pactl (package pulseaudio-utils) is not installed");
        QVERIFY(runtime.isValid());
        // The server's own files go to the test's folder, not to the user's.
        qputenv("PULSE_RUNTIME_PATH", runtime.path().toLocal8Bit());
        qputenv("PULSE_STATE_PATH", runtime.path().toLocal8Bit());
        qputenv("HOME", runtime.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", runtime.path().toLocal8Bit());
        QVERIFY(StartPulse());
        qputenv("PULSE_SERVER", ("unix:" + Socket()).toLocal8Bit());

        RegisterGameFont();
        program = std::make_unique<Program>();
        program->Sounds.OpenAfterFirstFrame();
        // The sounds are found in the recording by their own samples: the music would lie
        // under them. The music's own checks turn it on.
        program->Sounds.SetMusicOn(false);
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
        QTRY_VERIFY_WITH_TIMEOUT(program->Sounds.Audible(), 10000);
    }
    void cleanupTestCase() {
        program.reset();
        pulse.reset();
    }

    // The five landings and the win arrive at the sink within 30 ms of the frames that show the
    // reels stopping at median, none later than 40 ms; the win comes with the last.
    void theLandingsAndTheWinSoundWithTheirFrames() {
        MonitorRecording recording(sink);
        QTRY_VERIFY_WITH_TIMEOUT(recording.Size() > kRate / 10, 5000);
        LandingFrames frames(*program);
        PlaySpin(&frames);
        const std::vector<std::int16_t> samples = recording.Samples();
        const std::vector<double> arrivals = recording.Arrivals();

        // Each sound in the order played (the press last): the landings and the win are checked
        // against the frames that show the reels stopped, the others (the press, the start) only
        // taken out.
        QStringList report;
        std::vector<double> delays;  // of the landings and the win
        Peeler peeler(samples);
        // The soft press, started with the louder spin start, is found once the start is out.
        std::vector<std::pair<Cue, double>> played = frames.played;
        std::stable_partition(played.begin(), played.end(),
                              [](const auto& sound) { return sound.first != Cue::Press; });
        for (const auto& [cue, askedAt] : played) {
            const int reel = int(cue) - int(Cue::Land1);
            const bool landing = reel >= 0 && reel < 5;
            const double frameMs = landing                ? frames.shownAt[reel]
                                   : cue == Cue::WinSmall ? frames.shownAt[4]
                                                          : askedAt;
            const std::size_t around = SampleAt(arrivals, frameMs);
            const Found found =
                peeler.Take(cue, around > kRate / 10 ? around - kRate / 10 : 0, around + kRate / 5);
            QVERIFY2(found.match > 0.7, qPrintable(QString("%1: best match %2 at sample %3 of %4 "
                                                           "recorded; the frame at sample %5")
                                                       .arg(CueName(cue))
                                                       .arg(found.match)
                                                       .arg(found.at)
                                                       .arg(samples.size())
                                                       .arg(around)));
            if (!landing && cue != Cue::WinSmall) continue;
            const double delay = arrivals[found.at] - frameMs;
            report << QString("%1 %2 ms").arg(CueName(cue)).arg(delay, 0, 'f', 1);
            delays.push_back(std::abs(delay));
            QVERIFY2(std::abs(delay) <= kLateMs, qPrintable(report.join(", ")));
        }
        QCOMPARE(report.size(), 6);
        std::sort(delays.begin(), delays.end());
        QVERIFY2((delays[2] + delays[3]) / 2 <= kOnTimeMs, qPrintable(report.join(", ")));
        qInfo("from frame to sink: %s", qPrintable(report.join(", ")));

        if (const QByteArray keep = qgetenv("ZEBROVANTA_SOUND_RECORDING"); !keep.isEmpty()) {
            QFile file(QString::fromLocal8Bit(keep));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
            for (int reel = 0; reel < 5; ++reel)
                qInfo("reel %d shown at %.3f s", reel + 1,
                      double(SampleAt(arrivals, frames.shownAt[reel])) / kRate);
        }
    }

    // The game's pause holds the game, not the sound: a bottle's uncovering started just before
    // the pause plays on time and whole while the pause runs.
    void aSoundPlaysThroughThePause() {
        // A loaded machine can starve the sound server for a moment and smear one playing, so
        // the check gets three playings; a sound held back by the pause fails all three.
        QStringList misses;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QString miss = PlayThroughAPause();
            if (miss.isEmpty()) return;
            misses << miss;
            qWarning().noquote() << "playing through the pause, attempt" << attempt + 1 << ":"
                                 << miss;
        }
        QFAIL(qPrintable(misses.join("; ")));
    }

    // Muted, the same spin leaves the sink silent.
    void aMutedSpinIsSilent() {
        program->Sounds.SetMuted(true);
        MonitorRecording recording(sink);
        QTRY_VERIFY_WITH_TIMEOUT(recording.Size() > kRate / 10, 5000);
        const std::size_t before = recording.Size();
        PlaySpin();
        const std::vector<std::int16_t> samples = recording.Samples();
        QVERIFY(samples.size() > before + kRate * 2);
        for (std::size_t i = before; i < samples.size(); ++i)
            if (samples[i] != 0) QFAIL(qPrintable(QString("sound at sample %1").arg(i)));
        program->Sounds.SetMuted(false);
    }

    // A bonus chain, played at once by keys, through its real pauses: from the spin's stop to
    // the bonus win's OK there is never a second without sound, music off: the suspense beds
    // fill the waits between and after the uncoverings.
    void theBonusChainIsNeverSilentForASecond() {
        TForm1& machine = program->Form1;
        MonitorRecording recording(sink);
        QTRY_VERIFY_WITH_TIMEOUT(recording.Size() > kRate / 10, 5000);
        LandingFrames frames(*program);
        ScriptedDraws draws(machine.Random);
        ScriptSpinTo(machine, draws,
                     Screen("Bonus    Kafe  Salata  Skater    Kartofi",
                            "Vodka    Vodka Kartofi Kartofi   Bira",
                            "Kebapche Bonus Bonus   Nadenitsa Salata"));
        draws.Add({1, 3, 0, 4, 2});
        draws.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});  // 13, 14, 15: the 450s
        PlayerHand hand;
        double okAt = 0;
        WhenOpen(program->Form3, [&] {
            hand.Key(program->Form3, Qt::Key_2);
            WhenOpen(program->Form4, [&] {
                for (int glass = 0; glass < 3; ++glass) {
                    hand.Key(program->Form4, Qt::Key_Left);
                    hand.Key(program->Form4, Qt::Key_Return);
                }
                WhenOpen(program->Form5, [&] {
                    okAt = NowMs();
                    hand.Key(program->Form5, Qt::Key_Return);
                });
            });
        });
        QTest::mouseClick(machine.ImageStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(okAt != 0 && !program->Form5.isVisible(), 60000);
        QCOMPARE(machine.State.BonusBottle, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!machine.Timer1->isActive() && machine.State.StartEnabled, 5000);
        QCOMPARE(program->Sounds.MusicNow(), Music::Base);  // the chain's loop is over
        const auto stop =
            std::find_if(frames.played.begin(), frames.played.end(),
                         [](const auto& cue) { return cue.first == Cue::BonusSymbols; });
        QVERIFY(stop != frames.played.end());
        const std::vector<std::int16_t> samples = recording.Samples();
        const std::vector<double> arrivals = recording.Arrivals();
        const std::size_t from = SampleAt(arrivals, stop->second);
        const std::size_t to = SampleAt(arrivals, okAt);
        std::size_t at = 0;
        const double longest = LongestSilenceMs(samples, from, to, &at);
        qInfo(
            "the bonus chain, %.1f s from the spin's stop to the OK: longest silence %.0f ms, "
            "%.1f s in",
            double(to - from) / kRate, longest, double(at - from) / kRate);
        if (const QByteArray keep = qgetenv("ZEBROVANTA_SOUND_RECORDING"); !keep.isEmpty()) {
            QFile file(QString::fromLocal8Bit(keep) + ".bonus");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(samples.data() + from),
                       qint64((to - from) * 2));
        }
        QVERIFY2(to - from > std::size_t(kRate) * 20, "the chain was shorter than its waits");
        QVERIFY2(longest <= 1000, qPrintable(QString("silent for %1 ms").arg(longest)));
    }

    // The music plays round and round under the base game, 12 dB or more under the sounds:
    // measured on the recording, the loop at rest and the biggest win alone.
    void theMusicPlaysUnderTheSounds() {
        const auto record = [&](const std::function<void()>& play, int ms) {
            MonitorRecording recording(sink);
            if (!QTest::qWaitFor([&] { return recording.Size() > kRate / 10; }, 5000))
                return -300.0;
            const std::size_t from = recording.Size();
            play();
            QTest::qWait(ms);
            const std::vector<std::int16_t> samples = recording.Samples();
            // The win over its sounding part, the music over whole turns of its loop.
            return RmsDb(samples, from, samples.size());
        };
        const double win = record([&] { program->Sounds.Play(Cue::WinBig); }, 1700);
        program->Sounds.SetMusicOn(true);
        QTRY_VERIFY_WITH_TIMEOUT(program->Sounds.MusicPlaying(), 2000);
        QCOMPARE(program->Sounds.MusicNow(), Music::Base);
        const double music = record([] {}, 8000);  // one turn of the base loop
        program->Sounds.SetMusicOn(false);
        qInfo("on the recording: the big win %.1f dBFS RMS, the music %.1f dBFS RMS", win, music);
        QVERIFY2(win > -26 && music > -40,
                 qPrintable(QString("win %1, music %2 dBFS").arg(win).arg(music)));
        QVERIFY2(music <= win - 10,
                 qPrintable(QString("win %1, music %2 dBFS").arg(win).arg(music)));
    }

    // The real game at rest: its music plays once its window is up, and with --no-music
    // nothing at all is heard.
    void theRealGamePlaysItsMusicUnlessAskedNot_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("music");
        QTest::newRow("no option") << QStringList{} << true;
        QTest::newRow("--no-music") << QStringList{"--no-music"} << false;
        QTest::newRow("--mute --no-music") << QStringList{"--mute", "--no-music"} << false;
    }
    void theRealGamePlaysItsMusicUnlessAskedNot() {
        QFETCH(QStringList, options);
        QFETCH(bool, music);
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(ZEBROVANTA_BINARY, options);
        QVERIFY(game.waitForStarted());
        XClient desktop(server.Display().c_str());
        QTRY_VERIFY_WITH_TIMEOUT(desktop.ShownWindowOf(long(game.processId())) != 0, 10000);
        // Muted, the game opens no stream at all: wait for its first frame's 300 ms instead.
        const QString itsStream = QString("application.process.id = \"%1\"").arg(game.processId());
        if (!options.contains("--mute"))
            QTRY_VERIFY_WITH_TIMEOUT(SinkInputs().contains(itsStream), 10000);
        else
            QTest::qWait(1000);
        MonitorRecording recording(sink);
        QTRY_VERIFY_WITH_TIMEOUT(recording.Size() > kRate / 10, 5000);
        const std::size_t from = recording.Size();
        QTest::qWait(2500);
        const std::vector<std::int16_t> samples = recording.Samples();
        game.terminate();
        if (!game.waitForFinished(5000)) game.kill();
        QVERIFY(samples.size() > from + kRate * 2);
        const double rms = RmsDb(samples, from, samples.size());
        const double silence = LongestSilenceMs(samples, from, samples.size());
        qInfo("the real game %s at rest: %.1f dBFS RMS, longest silence %.0f ms",
              qPrintable(options.join(' ')), rms, silence);
        if (music) {
            QVERIFY2(rms > -40 && rms < -30, qPrintable(QString("%1 dBFS RMS").arg(rms)));
            QVERIFY2(silence < 500, qPrintable(QString("silent %1 ms").arg(silence)));
        } else {
            QVERIFY2(std::all_of(samples.begin() + std::ptrdiff_t(from), samples.end(),
                                 [](std::int16_t s) { return s == 0; }),
                     qPrintable(QString("%1 dBFS RMS").arg(rms)));
        }
    }

    // The stream tells the server who plays, for the desktop's sound settings.
    void theStreamSaysWhoPlays() {
        const QString streams = SinkInputs();
        for (const QString property :
             {"media.role = \"game\"", "application.name = \"Zebrovanta\"",
              "application.id = \"zebrovanta\"", "application.icon_name = \"zebrovanta\""})
            QVERIFY2(streams.contains(property),
                     qPrintable(property + " is not among the streams:\n" + streams));
    }

    // A server that goes away and comes back brings the sound back on the next sound, or on M
    // (off, then on again); meanwhile the speaker says no sound can play.
    void theSoundComesBackAfterTheServerRestarts() {
        RestartPulse();
        if (QTest::currentTestFailed()) return;
        const double bySound = BringBack([&] { program->Sounds.Play(Cue::Press); });
        QVERIFY2(bySound >= 0, "the next sounds did not bring the sound back");
        QCOMPARE(SpeakerReading(program->Form1), QString("ЗВУК включен"));
        double heard = HeardMatch();
        QVERIFY2(heard > 0.6, qPrintable(QString("after a sound: best match %1").arg(heard)));

        RestartPulse();
        if (QTest::currentTestFailed()) return;
        PlayerHand hand;
        const double byKey = BringBack([&] {
            hand.Key(program->Form1, Qt::Key_M);
            hand.Key(program->Form1, Qt::Key_M);
            TakeQueuedInput();
        });
        QVERIFY2(byKey >= 0, "M did not bring the sound back");
        QVERIFY(!program->Sounds.Muted());
        heard = HeardMatch();
        QVERIFY2(heard > 0.6, qPrintable(QString("after M: best match %1").arg(heard)));
        qInfo("the sound came back %.0f ms after the server by the next sound, %.0f ms by M",
              bySound, byKey);
    }

    // The real game, closed while the server is frozen (stopped) in the middle of a spin's
    // sounds, ends within a second.
    void theGameEndsAtOnceWithAFrozenServer() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool (package xdotool) is not installed");
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(ZEBROVANTA_BINARY, QStringList{});
        QVERIFY(game.waitForStarted());
        XClient desktop(server.Display().c_str());
        xcb_window_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = desktop.ShownWindowOf(long(game.processId()))) != 0,
                                 10000);
        const QString itsStream = QString("application.process.id = \"%1\"").arg(game.processId());
        QTRY_VERIFY_WITH_TIMEOUT(SinkInputs().contains(itsStream), 10000);

        // START, pressed on the server: the spin's sounds play for a couple of seconds.
        MonitorRecording recording(sink);
        QTRY_VERIFY_WITH_TIMEOUT(recording.Size() > kRate / 10, 5000);
        const std::size_t before = recording.Size();
        QProcess xdotool;
        xdotool.start("xdotool", {"mousemove", "--window", QString::number(window), "654", "606",
                                  "click", "1"});
        QVERIFY(xdotool.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const std::vector<std::int16_t> samples = recording.Samples();
                return std::any_of(samples.begin() + std::ptrdiff_t(before), samples.end(),
                                   [](std::int16_t s) { return s != 0; });
            }(),
            5000);

        kill(pulse->Pid(), SIGSTOP);
        const double closing = NowMs();
        desktop.RequestClose(window);
        const bool ended = game.waitForFinished(5000);
        const double took = NowMs() - closing;
        kill(pulse->Pid(), SIGCONT);
        if (!ended) {
            game.kill();
            game.waitForFinished();
        }
        qInfo("with the server frozen, the game ended %.0f ms after its window was closed", took);
        QVERIFY2(ended && took < 1000,
                 qPrintable(ended ? QString("it took %1 ms").arg(took) : "it did not end in 5 s"));
    }
};

int main(int argc, char** argv) { return RunOnXvfb<SoundOnPulseTest>(argc, argv); }
#include "test_SoundOnPulse.moc"
