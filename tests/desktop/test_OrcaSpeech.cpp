// The game by ear with the desktop's real screen reader: under a private Xvfb, D-Bus session and
// accessibility bus, Orca runs with speech-dispatcher's dummy output (no sound) and writes what
// it says to its debug log ("SPEECH OUTPUT: '...'"). The machine runs in this process with its
// draws scripted, so one session always brings the same screens: a stake change, a spin that
// wins and opens the bonus chain, the bottles, the glasses, the bonus win, a double-up won and
// collected, the pay table read line by line. Keys are made at the X server with xdotool, as a
// player's; Orca hears them through the game's accessibility bridge.
//
// One table (Steps) holds the steps and, for each, literal words Orca must have said between
// that step's start and the next's. The session runs in a plain event loop, as the game does, so
// the machine answers Orca's questions at once. Skipped, saying why, where Xvfb, D-Bus, the
// accessibility bus, Orca, speech-dispatcher or xdotool is missing.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DesktopSession.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "XvfbServer.h"
#include "app/Program.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/InputGate.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// What a step does before its words are listened for.
enum class Act {
    OpenMachine,       // the machine shows and takes the focus
    Keys,              // the keys, one after another
    KeysOnTheMachine,  // the machine given the keyboard back (Xvfb has no window manager to do
                       // it when a window closes), then the keys
    SpinToTheBonus,    // a spin scripted to win and open the bonus chain, started by its key
    AwaitBottles,      // until the bottle window is open
    ReadDuringAPause,  // a bottle picked by its key, then Orca's where-am-I during the pause
    KeyDuringAPause,   // the keys, then a second into the pause they start a key of the game's
    AwaitGlasses,      // until the glass window is open
    AwaitBonusWin,     // until the bonus win window is open
    BackToTheMachine,  // the keys, then until no modal window is open
    DoubleUpOnVodka,   // D opens the double-up (vodka drawn), V guesses vodka
    SpinToNothing,     // a spin scripted to pay nothing, started by its key
    SpinToFreeSpins,   // a spin scripted to bring three Skaters, started by its key
    FreeSpinRun,       // the free spins as they launch themselves: the fourth pays 30, the
                       // sixth wins ten more, R pressed during the fifteenth; twenty in all
    SpinToAWin,        // a spin scripted to pay 30 on three lines, started by its key
    DoubleUpLost,      // D opens the double-up (beer drawn), V guesses vodka and loses
    OpenThePayTable,   // F1, until the pay table is open and has spoken
    FlatReview,        // Orca's flat review keys on the pay table, which must not turn its page
};

struct Step {
    const char* name;
    Act act;
    const char* keys;      // xdotool key names
    QStringList words;     // literal substrings Orca must have said
    bool inOrder = false;  // ... in this order
};

// The session. The first spin: 50 lines at 2 a line (100); lines 1, 20 and 21 pay two vodkas, 5
// line bets each (30), and three Bonus symbols open the bonus chain.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps{
        {"the opening", Act::OpenMachine, "", {"Баланс 5000", "СТАРТ: интервал. Помощ: F2"}},
        {"a stake change", Act::Keys, "Right", {"канал 2, залог 100"}},
        {"a spin's result", Act::SpinToTheBonus, "space", {"Печалба 30"}},
        {"... and the bonus it opens", Act::SpinToTheBonus, "", {"Бонус игра"}},
        // A window's name first, its prompt right after.
        {"the bottles' prompt",
         Act::AwaitBottles,
         "",
         {"Бонус dialog", "Изберете бутилка: клавиши 1 до 5"},
         true},
        {"Orca's where-am-I answered during a bottle's pause",
         Act::ReadDuringAPause,
         "2",
         {"Бутилка 2: X4. Другите: X2, X1, X5, X3", "Бонус dialog"}},
        {"the glasses' prompt", Act::AwaitGlasses, "", {"Бонус dialog", "Изберете три чаши"}, true},
        {"a glass opened", Act::Keys, "Left Return", {"Чаша 15: 450"}},
        // A key while the rest uncovers: the game says what it is doing.
        {"the last two glasses, and a key while the rest uncovers",
         Act::KeyDuringAPause,
         "Left Return Left Return",
         {"Чаша 13: 450, три еднакви. Другите: 15,", "Отваряне. Другите: 15,"}},
        {"the bonus win", Act::AwaitBonusWin, "", {"Бонус печалба 3600"}},
        {"the bonus win's OK, and the balance", Act::BackToTheMachine, "Return", {"Баланс 8530"}},
        {"a double-up guess",
         Act::DoubleUpOnVodka,
         "",
         {"Дубъл dialog", "Дубъл 30: ВОДКА или БИРА", "ВОДКА: печели 60"},
         true},
        {"the double-up collected", Act::Keys, "Escape", {"Дубъл: записани 60. Баланс 8560"}},
        {"a losing spin", Act::SpinToNothing, "space", {"Няма печалба. Баланс 8460"}},
        {"the sound off", Act::Keys, "m", {"Звук изключен"}},
        {"the sound on", Act::Keys, "m", {"Звук включен"}},
        {"free spins won", Act::SpinToFreeSpins, "space", {"Безплатни игри: 10"}},
        {"the free spins, each told, and their total",
         Act::FreeSpinRun,
         "",
         {"Игра 2", "Игра 4: печалба 30", "Игра 6. Още 10 игри, общо 20", "Игра 19",
          "Игра 20 от 20. Безплатни игри: общо 30. Баланс 8390"}},
        {"a win", Act::SpinToAWin, "space", {"Печалба 30. Баланс 8320. Дубъл: Д"}},
        {"a double-up lost", Act::DoubleUpLost, "", {"БИРА: губи", "Дубъл: загубено. Баланс 8290"}},
        {"the pay table opens on its first item",
         Act::OpenThePayTable,
         "F1",
         {"Печалби в залози на линия, от барабан 1 надясно."}},
        {"Down: the next item", Act::Keys, "Down", {"Водка: 5 - 1000, 4 - 200, 3 - 40, 2 - 5."}},
        {"Page Down: the rules", Act::Keys, "Next", {"Правила на играта."}},
        {"Page Up: the pays again", Act::Keys, "Prior", {"Печалби в залози на линия"}},
        // Orca's flat review: this line (the keypad's 8), then the next two (the keypad's 9).
        {"Orca's flat review of the pay table",
         Act::FlatReview,
         "KP_Up KP_Page_Up KP_Page_Up",
         {"Ракия: 5 - 500, 4 - 100, 3 - 30, 2 - 4."}},
        {"Escape, then Space spins",
         Act::SpinToNothing,
         "Escape space",
         {"Няма печалба. Баланс 8190"}},
        // Tab's round at rest: the four arrows, ТАБЛИЦА, СТАРТ, the speaker, the music's note,
        // ИСТОРИЯ, then no button.
        {"a Tab round ends on no button",
         Act::KeysOnTheMachine,
         "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab",
         {"ЛИНИИ -", "ТАБЛИЦА", "СТАРТ: интервал"}},
        {"Space after the round spins", Act::SpinToNothing, "space", {"Няма печалба. Баланс 8090"}},
        // The recall, between games: the newest game first, Left the one before it.
        {"the recall opens on the last game",
         Act::Keys,
         "h",
         {"ИСТОРИЯ dialog", "ИСТОРИЯ — преглед на изиграни игри",
          "залог 100, печалба 0, баланс 8090."},
         true},
        {"Left: the game before", Act::Keys, "Left", {"залог 100, печалба 0, баланс 8190."}},
        {"Escape closes the recall", Act::BackToTheMachine, "Escape", {}},
    };
    return steps;
}

// What Orca said, and when, from its debug log.
struct Spoken {
    QDateTime at;
    QString text;
};

// Orca's debug log, read as it grows: each call reads only what was written since the last.
class SpeechLog {
public:
    explicit SpeechLog(const QString& path) : file_(path) {}

    const std::vector<Spoken>& Said() {
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly)) return said_;
        pending_ += file_.readAll();
        static const QRegularExpression line(
            R"(^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(\[?\{.*\}\]?)?\s*$)");
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(pending_.left(end)));
            pending_.remove(0, end + 1);
            if (!match.hasMatch()) continue;
            const QTime time = QTime::fromString(match.captured(1).left(12), "HH:mm:ss.zzz");
            said_.push_back({QDateTime(QDate::currentDate(), time), match.captured(2)});
        }
        return said_;
    }

private:
    QFile file_;
    QByteArray pending_;
    std::vector<Spoken> said_;
};

std::vector<Spoken> ReadSpeech(const QString& log) { return SpeechLog(log).Said(); }

// The Python that runs a script, from its first line ("#!/usr/bin/python3"): Orca's modules are
// installed for the system's Python, which need not be the first python3 on the path.
QString Interpreter(const QString& script) {
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly)) return "python3";
    const QByteArray first = file.readLine().trimmed();
    return first.startsWith("#!") ? QString::fromUtf8(first.mid(2).trimmed()) : "python3";
}

// Where the session is heard for real (bench/speech/measure-speech.sh): ZEBROVANTA_ORCA_VOICE
// names a language ("bg", "en") in which speech-dispatcher speaks through espeak-ng to the
// PulseAudio server of the environment, so speech takes its real time, and
// ZEBROVANTA_ORCA_RECORD names a folder that receives Orca's log, speech-dispatcher's log and the
// time each step began.
QString RecordFolder() { return qEnvironmentVariable("ZEBROVANTA_ORCA_RECORD"); }

QString SpeechDispatcherConfig() {
    QString config;
    if (qEnvironmentVariableIsEmpty("ZEBROVANTA_ORCA_VOICE")) {
        config = "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n";
    } else {
        config =
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
            "DefaultModule espeak-ng\nDefaultLanguage \"" +
            qEnvironmentVariable("ZEBROVANTA_ORCA_VOICE") + "\"\nAudioOutputMethod \"pulse\"\n";
    }
    if (!RecordFolder().isEmpty())
        config += "LogLevel 5\nLogDir \"" + QDir(RecordFolder()).absolutePath() + "\"\n";
    return config + "Timeout 30\n";
}

// The desktop around the game: Xvfb (made by main), the buses, Orca with a home of its own.
class OrcaDesktop {
public:
    explicit OrcaDesktop(const XvfbServer& server) {
        if (!server.Running()) {
            whyNot_ = server.WhyNot();
            return;
        }
        whyNot_ = AccessibilityBus::WhyNot();
        if (!whyNot_.isEmpty()) return;
        const QString orca = Find("orca");
        if (orca.isEmpty()) {
            whyNot_ = "Orca (package orca) is not installed";
            return;
        }
        if (Find("speech-dispatcher").isEmpty()) {
            whyNot_ = "speech-dispatcher (package speech-dispatcher) is not installed";
            return;
        }
        if (Find("xdotool").isEmpty()) {
            whyNot_ = "xdotool (package xdotool) is not installed";
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A home of Orca's own: its settings are the defaults (speech on, no first-run
        // questions), and speech-dispatcher speaks through its dummy module, silently.
        const QString home = home_.path();
        for (const char* folder : {".config/speech-dispatcher", ".local/share", ".cache", "run"})
            QDir(home).mkpath(folder);
        QFile::setPermissions(home + "/run",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(home + "/.config/speech-dispatcher/speechd.conf");
        config.open(QIODevice::WriteOnly);
        config.write(SpeechDispatcherConfig().toUtf8());
        config.close();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        if (!qEnvironmentVariableIsEmpty("ZEBROVANTA_ORCA_VOICE")) {
            // Orca's voice takes the language of the player's locale. The machine need not
            // have that locale: LANGUAGE names it without asking the C library, and Python is
            // kept from putting its C.UTF-8 in LC_CTYPE, which Orca would read as English.
            for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) env.remove(name);
            env.insert("LANGUAGE", qEnvironmentVariable("ZEBROVANTA_ORCA_VOICE"));
            env.insert("PYTHONCOERCECLOCALE", "0");
        }
        if (!bus_.Start(env)) {
            whyNot_ = "dbus-daemon did not start";
            return;
        }
        log_ = home + "/orca.log";
        // Orca refuses to start while another Orca of the same user runs anywhere on the
        // machine (it looks in /proc): where the test may, it gives Orca a process namespace of
        // its own, so another session's Orca does not stop this one. Orca writes its debug log
        // through a block buffer, which held the last words of a session back until some 8 KB
        // more had come: Orca runs here with every line of the log written at once. Orca's own
        // output goes nowhere: unread, it would fill the pipe and stop Orca.
        const char* const linePerLine =
            "import runpy, sys\n"
            "from orca import debug\n"
            "write = debug.println\n"
            "def println(*args, **kwargs):\n"
            "    write(*args, **kwargs)\n"
            "    if debug.debugFile: debug.debugFile.flush()\n"
            "debug.println = println\n"
            "sys.argv = sys.argv[1:]\n"
            "runpy.run_path(sys.argv[0], run_name='__main__')\n";
        QStringList command{"/bin/sh",
                            "-c",
                            "exec \"$0\" -c \"$1\" \"$2\" --debug-file=\"$3\" "
                            "</dev/null >/dev/null 2>&1",
                            Interpreter(orca),
                            linePerLine,
                            orca,
                            log_};
        const QString unshare = Find("unshare");
        if (!unshare.isEmpty() && ::geteuid() == 0)
            command = QStringList{"--pid", "--fork", "--mount-proc"} + command;
        const QString program = command.first() == "/bin/sh" ? command.takeFirst() : unshare;
        orca_ = std::make_unique<Helper>(program, command, env);
        // Orca is ready once it has said so.
        for (int waited = 0; waited < 20000 && ReadSpeech(log_).empty(); waited += 100)
            QThread::msleep(100);
        if (ReadSpeech(log_).empty()) {
            home_.setAutoRemove(false);
            whyNot_ = "Orca did not start speaking (see " + log_ + ")";
            return;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().toUtf8());
        qunsetenv("AT_SPI_BUS_ADDRESS");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    ~OrcaDesktop() {
        orca_.reset();
        bus_.Stop();
    }

    bool Running() const { return whyNot_.isEmpty(); }
    const QString& WhyNot() const { return whyNot_; }
    const QString& Log() const { return log_; }

private:
    QTemporaryDir home_;
    AccessibilityBus bus_;
    std::unique_ptr<Helper> orca_;
    QString log_;
    QString whyNot_;
};

}  // namespace

// Counts the pay table's page turns made by keys that reach it, by any way: Orca's reading
// keys (the keypad's Page Up among them) may reach the table when Orca answers late, but must
// not turn its page.
class PageTurnsByKeys : public QObject {
public:
    explicit PageTurnsByKeys(TForm2& table) : table_(table), rules_(table.ShowsRules()) {}
    int turns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            (watched == &table_ || table_.isAncestorOf(static_cast<QWidget*>(watched))))
            // Looked at once the key has been handled.
            QTimer::singleShot(0, this, [this] {
                if (table_.ShowsRules() == rules_) return;
                rules_ = table_.ShowsRules();
                ++turns;
            });
        return false;
    }

private:
    TForm2& table_;
    bool rules_;
};

class OrcaSpeechTest : public QObject {
    Q_OBJECT
public:
    explicit OrcaSpeechTest(const OrcaDesktop& desktop) : desktop_(desktop) {}

private:
    const OrcaDesktop& desktop_;
    std::unique_ptr<Program> program;
    std::unique_ptr<SpeechLog> speech;
    std::optional<ScriptedDraws> draws;
    std::vector<QDateTime> starts;            // when each step began, and the session's end
    QDateTime readingKeyAt, readingAnswerAt;  // Orca's reading key during a pause, its answer
    QDateTime glassesOpened;
    QString readingKeyFile;
    QStringList stumbles;  // what did not happen in time
    bool played = false;
    std::unique_ptr<PageTurnsByKeys> pageKeys;  // during Orca's flat review of the pay table
    int payTableTurnsByReview = 0;

    TForm1& Form1() { return program->Form1; }
    bool IsOpen(const QWidget& window) {
        return QApplication::activeModalWidget() == &window && !InputGate::Closing(window);
    }

    // The session runs as an agenda of small actions, looked at every 50 ms by a timer: a key
    // may open a modal window whose own event loop runs until it closes, and the agenda goes on
    // inside it. Each action answers whether it is done.
    std::vector<std::function<bool()>> agenda;
    std::size_t next = 0;
    std::unique_ptr<QProcess> pressing;
    QElapsedTimer since;  // since the current action began

    void Then(std::function<bool()> action) { agenda.push_back(std::move(action)); }
    void Do(std::function<void()> once) {
        Then([once] {
            once();
            return true;
        });
    }
    void Sleep(int ms) {
        Then([this, ms] { return since.elapsed() >= ms; });
    }
    void Until(const char* what, std::function<bool()> done, int ms) {
        Then([this, what, done, ms] {
            if (done()) return true;
            if (since.elapsed() < ms) return false;
            stumbles << what;
            return true;
        });
    }
    // Runs a program (xdotool, as a player's keys at the X server) and waits for its end.
    void Run(const QString& program, const QStringList& arguments) {
        Then([this, program, arguments] {
            if (!pressing) {
                pressing = std::make_unique<QProcess>();
                pressing->start(program, arguments);
                return false;
            }
            if (pressing->state() != QProcess::NotRunning) return false;
            pressing.reset();
            return true;
        });
    }
    // Until Orca has said the words since step `index` began: Orca answers at its own pace,
    // which a fixed wait outran on a loaded machine. The step's row tells if they never come.
    void UntilSaid(const QString& words, std::size_t index, int ms) {
        Then([this, words, index, ms] {
            for (const Spoken& said : speech->Said())
                if (said.at >= starts[index].addMSecs(-50) && said.text.contains(words))
                    return true;
            return since.elapsed() >= ms;
        });
    }
    void Press(const QString& keys) {
        Run("xdotool", QStringList{"key", "--delay", "150"} + keys.split(' '));
    }

    void Plan(const Step& step, std::size_t index) {
        Do([this, index] { starts[index] = QDateTime::currentDateTime(); });
        switch (step.act) {
            case Act::OpenMachine:
                Do([this] {
                    Form1().show();
                    Form1().activateWindow();
                });
                Until(
                    "the machine active", [this] { return Form1().isActiveWindow(); }, 5000);
                // Spoken aloud, Orca's greeting and the opening take seconds, and the next key
                // would cut them short.
                Sleep(qEnvironmentVariableIsEmpty("ZEBROVANTA_ORCA_VOICE") ? 1500 : 9000);
                Do([this] { draws.emplace(Form1().Random); });  // every draw from here on
                break;
            case Act::KeysOnTheMachine:
                Do([this] { Form1().activateWindow(); });
                Until(
                    "the machine active", [this] { return Form1().isActiveWindow(); }, 5000);
                Sleep(500);
                [[fallthrough]];
            case Act::Keys:
                Press(step.keys);
                Sleep(1500);
                break;
            case Act::SpinToTheBonus:
                if (*step.keys == '\0') break;  // the same spin, listened to further
                Do([this] {
                    ScriptSpinTo(Form1(), *draws,
                                 Screen("Bonus    Kafe  Salata  Skater    Kartofi",
                                        "Vodka    Vodka Kartofi Kartofi   Bira",
                                        "Kebapche Bonus Bonus   Nadenitsa Salata"));
                    draws->Add({1, 3, 0, 4, 2});                                     // bottles
                    draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});  // glasses
                });
                Press(step.keys);
                Sleep(2500);
                break;
            case Act::AwaitBottles:
                Until(
                    "the bottles", [this] { return IsOpen(program->Form3); }, 15000);
                Sleep(1500);
                break;
            case Act::ReadDuringAPause:
                // The bottle's key, then 0.6 s into the seconds of its uncovering Orca's
                // where-am-I (the keypad's Enter), and the time that key reached the server.
                Run("/bin/sh", {"-c",
                                "xdotool key \"$0\"; sleep 0.6; xdotool key KP_Enter; "
                                "date +%H:%M:%S.%N > \"$1\"",
                                step.keys, readingKeyFile});
                Sleep(2500);
                break;
            case Act::KeyDuringAPause:
                // The agenda stands still during the game's pauses: one command makes both.
                Run("/bin/sh",
                    {"-c", "xdotool key --delay 150 $0; sleep 1; xdotool key x", step.keys});
                Sleep(1500);
                break;
            case Act::AwaitGlasses:
                Until(
                    "the glasses", [this] { return IsOpen(program->Form4); }, 20000);
                Do([this] { glassesOpened = QDateTime::currentDateTime(); });
                Sleep(1500);
                break;
            case Act::AwaitBonusWin:
                Until(
                    "the bonus win", [this] { return IsOpen(program->Form5); }, 20000);
                Sleep(1500);
                break;
            case Act::BackToTheMachine:
                Press(step.keys);
                Until(
                    "the machine again",
                    [] { return QApplication::activeModalWidget() == nullptr; }, 20000);
                Sleep(2500);
                break;
            case Act::DoubleUpOnVodka:
            case Act::DoubleUpLost: {
                const bool won = step.act == Act::DoubleUpOnVodka;
                Do([this, won] { draws->Add(won ? 1 : 0); });  // vodka or beer drawn
                Press("d");
                Until(
                    "the double-up", [this] { return IsOpen(program->Form6); }, 5000);
                Sleep(1500);
                Press("v");
                // Lost, the double-up closes itself and the machine tells the balance.
                if (!won)
                    Until(
                        "the machine again",
                        [] { return QApplication::activeModalWidget() == nullptr; }, 10000);
                Sleep(2500);
                break;
            }
            case Act::SpinToNothing:
            case Act::SpinToFreeSpins:
            case Act::SpinToAWin: {
                const MachineState screen = step.act == Act::SpinToNothing ? NothingPays()
                                            : step.act == Act::SpinToFreeSpins
                                                ? ThreeSkaters()
                                                : FifteenBetsOnThreeLines();
                Do([this, screen] { ScriptSpinTo(Form1(), *draws, screen); });
                Press(step.keys);
                Until(
                    "the spin's start", [this] { return Form1().Timer1->isActive(); }, 3000);
                Until(
                    "the spin's end", [this] { return !Form1().Timer1->isActive(); }, 10000);
                // The free spins launch themselves a second after this spin: their step
                // must be ready by then.
                Sleep(step.act == Act::SpinToFreeSpins ? 400 : 2000);
                break;
            }
            case Act::FreeSpinRun:
                // Each free spin launches itself a second after the one before ends: its
                // draws are scripted in that second.
                for (int spin = 1; spin <= 20; ++spin) {
                    Until(
                        "a free spin's turn", [this] { return Form1().Timer3->isActive(); }, 15000);
                    Do([this, spin] {
                        ScriptSpinTo(Form1(), *draws,
                                     spin == 4   ? FifteenBetsOnThreeLines()
                                     : spin == 6 ? ThreeSkaters()
                                                 : NothingPays());
                    });
                    Until(
                        "a free spin's launch", [this] { return !Form1().Timer3->isActive(); },
                        5000);
                    // R during the run: its answer must not hold the run's news back.
                    if (spin == 15) Press("r");
                }
                Until(
                    "the free spins' end",
                    [this] { return !Form1().Timer1->isActive() && Form1().State.FreeSpins == 0; },
                    10000);
                Sleep(3000);
                break;
            case Act::OpenThePayTable:
                Press(step.keys);
                Until(
                    "the pay table", [this] { return IsOpen(program->Form2); }, 5000);
                UntilSaid(step.words.last(), index, 10000);
                Sleep(1000);
                break;
            case Act::FlatReview:
                // Orca's reading keys never turn the table's page.
                Do([this] {
                    pageKeys = std::make_unique<PageTurnsByKeys>(program->Form2);
                    qApp->installEventFilter(pageKeys.get());
                });
                Press(step.keys);
                UntilSaid(step.words.last(), index, 15000);
                Sleep(500);
                Do([this] {
                    payTableTurnsByReview = pageKeys->turns;
                    pageKeys.reset();
                });
                break;
        }
    }

    // The whole session, once; each row then reads what its step brought.
    void PlayOnce() {
        if (played) return;
        played = true;
        speech = std::make_unique<SpeechLog>(desktop_.Log());
        program = std::make_unique<Program>();
        readingKeyFile = QFileInfo(desktop_.Log()).dir().filePath("reading-key");
        starts.assign(Steps().size() + 1, QDateTime());
        for (std::size_t i = 0; i < Steps().size(); ++i) Plan(Steps()[i], i);
        // A plain event loop, as the game's own: QTest::qWaitFor sleeps 10 ms between turns,
        // which held every question Orca asked the machine for up to 10 ms and made Orca fall
        // seconds behind (it asks a dozen questions of each event it receives).
        QEventLoop session;
        QTimer runner;
        since.start();
        connect(&runner, &QTimer::timeout, this, [this, &session] {
            while (next < agenda.size() && agenda[next]()) {
                ++next;
                since.restart();
            }
            if (next < agenda.size()) return;
            // A window the session did not expect (a key that pressed a button it did not
            // mean) runs its own event loop, inside which this one cannot end: it is closed,
            // and named, until none is left.
            if (QWidget* open = QApplication::activeModalWidget()) {
                const QString name = "a window left open: " + open->windowTitle();
                if (!stumbles.contains(name)) stumbles << name;
                open->close();
                return;
            }
            session.quit();
        });
        QTimer::singleShot(200000, &session, [this] {
            stumbles << "the end of the session";
            next = agenda.size();
        });
        runner.start(50);
        session.exec();
        runner.stop();
        starts.back() = QDateTime::currentDateTime();

        QStringList all;
        for (const Spoken& said : ReadSpeech(desktop_.Log()))
            all << said.at.toString("HH:mm:ss.zzz") + "  " + said.text;
        qInfo().noquote() << "What Orca said:\n" << all.join('\n');
        QFile keyTime(readingKeyFile);
        if (keyTime.open(QIODevice::ReadOnly)) {
            const QString stamp = QString::fromUtf8(keyTime.readAll()).trimmed().left(12);
            readingKeyAt =
                QDateTime(QDate::currentDate(), QTime::fromString(stamp, "HH:mm:ss.zzz"));
            for (const Spoken& said : ReadSpeech(desktop_.Log()))
                if (said.at >= readingKeyAt) {
                    readingAnswerAt = said.at;
                    break;
                }
        }
        if (readingAnswerAt.isValid())
            qInfo() << "Orca answered its where-am-I during the bottle's pause in"
                    << readingKeyAt.msecsTo(readingAnswerAt) << "ms";
        Record();
    }

    // The session's record for the folder the environment names: each step's start, name and
    // keys, the reading key's time, and Orca's log.
    void Record() {
        if (RecordFolder().isEmpty()) return;
        const QDir folder(RecordFolder());
        QFile steps(folder.filePath("steps.tsv"));
        if (!steps.open(QIODevice::WriteOnly)) return;
        for (std::size_t i = 0; i < Steps().size(); ++i)
            steps.write((starts[i].toString("HH:mm:ss.zzz") + '\t' + Steps()[i].name + '\t' +
                         Steps()[i].keys + '\n')
                            .toUtf8());
        steps.write((starts.back().toString("HH:mm:ss.zzz") + "\tthe end\t\n").toUtf8());
        if (readingKeyAt.isValid())
            steps.write(
                (readingKeyAt.toString("HH:mm:ss.zzz") + "\twhere am I\tKP_Enter\n").toUtf8());
        QFile::remove(folder.filePath("orca.log"));
        QFile::copy(desktop_.Log(), folder.filePath("orca.log"));
    }

private slots:
    void initTestCase() {
        if (!desktop_.Running()) QSKIP(qPrintable(desktop_.WhyNot()));
        RegisterGameFont();
    }

    void eachStepBringsItsWords_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Steps().size(); ++i)
            QTest::newRow(Steps()[i].name) << static_cast<int>(i);
    }
    void eachStepBringsItsWords() {
        QFETCH(int, index);
        PlayOnce();
        QVERIFY2(stumbles.isEmpty(), qPrintable("never came: " + stumbles.join(", ")));
        const auto at = [](int i) { return static_cast<std::size_t>(i); };
        const Step& step = Steps()[at(index)];
        // A step that only waits for a window (the agenda stands still during the game's
        // pauses, so the window may have spoken before the wait began) listens from the step
        // before it.
        const bool waits = *step.keys == '\0' && step.act != Act::OpenMachine;
        const int from = waits ? index - 1 : index;
        QStringList said;
        for (const Spoken& spoken : ReadSpeech(desktop_.Log()))
            if (spoken.at >= starts[at(from)].addMSecs(-50) && spoken.at < starts[at(index + 1)])
                said << spoken.text;
        const QString heard = said.join(" | ");
        // How long the step's first words took, from the step's start (its keys).
        for (const Spoken& spoken : ReadSpeech(desktop_.Log()))
            if (spoken.at >= starts[at(from)].addMSecs(-50) && spoken.at < starts[at(index + 1)] &&
                !step.words.isEmpty() && spoken.text.contains(step.words.first())) {
                qInfo().noquote() << QString("\"%1\" heard %2 ms after the step began")
                                         .arg(step.words.first())
                                         .arg(starts[at(from)].msecsTo(spoken.at));
                break;
            }
        qsizetype after = 0;
        for (const QString& word : step.words) {
            const qsizetype at = heard.indexOf(word, step.inOrder ? after : 0);
            QVERIFY2(at >= 0, qPrintable(QString(step.inOrder ? "\"%1\" not among, in order: %2"
                                                              : "\"%1\" not among: %2")
                                             .arg(word, heard)));
            after = at + word.size();
        }
        if (step.act == Act::FlatReview)
            QVERIFY2(payTableTurnsByReview == 0,
                     qPrintable(QString("Orca's reading keys turned the pay table's page %1 times")
                                    .arg(payTableTurnsByReview)));
        if (step.act == Act::ReadDuringAPause) {
            QVERIFY2(readingKeyAt.isValid(), "the reading key was not made");
            QVERIFY2(readingAnswerAt.isValid(), "Orca said nothing after its reading key");
            const qint64 answeredMs = readingKeyAt.msecsTo(readingAnswerAt);
            QVERIFY2(answeredMs < 1000,
                     qPrintable(QString("Orca answered after %1 ms").arg(answeredMs)));
            // ... while the bottles still paused: the glasses came seconds later.
            QVERIFY2(glassesOpened.isValid() && readingAnswerAt < glassesOpened,
                     "Orca answered only after the bottles' pause");
        }
    }

    void cleanupTestCase() {
        program.reset();
        draws.reset();
    }
};

int main(int argc, char** argv) {
    XvfbServer server;
    KeepToOwnDesktop(PlatformOf(server));
    OrcaDesktop desktop(server);
    QApplication app(argc, argv);
    ConnectToScreenReaders();
    QApplication::setApplicationName("Zebrovanta");
    OrcaSpeechTest test(desktop);
    return QTest::qExec(&test, argc, argv);
}

#include "test_OrcaSpeech.moc"
