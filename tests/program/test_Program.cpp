// The program as a player starts it: the real binary, run with QProcess. Its two options and the
// refusal of everything else work without any display; without a display it says so in one line
// instead of aborting; an explicit Qt platform still starts the game; every setting of the
// window system a desktop may hold starts the game, on another platform if need be (said in one
// line), or says in one line what is missing, and never lets Qt abort.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "desktop/DesktopSession.h"
#include "desktop/WestonServer.h"
#include "desktop/XvfbServer.h"

using namespace zebrovanta::testing;

namespace {

// The environment of a machine with no display at all, and no Qt platform chosen (the test's
// own process keeps to no session bus, and its programs inherit that).
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "QT_QPA_PLATFORM_PLUGIN_PATH", "WAYLAND_SOCKET"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Whether the game's window shows on the X server within the time given (the server is the
// test's own: no other program names a window so).
bool ShowsOnX11(const QString& display, int withinMs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    const QDeadlineTimer end(withinMs);
    while (!end.hasExpired()) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", {"search", "--name", "^Zebrovanta$"});
        xdotool.waitForFinished(5000);
        if (!xdotool.readAllStandardOutput().trimmed().isEmpty()) return true;
        QTest::qSleep(100);
    }
    return false;
}

struct Run {
    QProcess::ExitStatus status;
    int code;
    QString output;
    QString errors;
};

Run RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZEBROVANTA_PROGRAM), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {QProcess::CrashExit, -1, {}, QStringLiteral("did not finish")};
    }
    return {program.exitStatus(), program.exitCode(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

const QString kTryHelp = QStringLiteral("Try 'zebrovanta --help' for more information.\n");

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineIsAnsweredWithoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("Zebrovanta " ZEBROVANTA_VERSION "\n")
                                 << QString();
        QTest::newRow("version decides before what follows")
            << QStringList{"--version", "--bogus"} << 0
            << QStringLiteral("Zebrovanta " ZEBROVANTA_VERSION "\n") << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString()
                                        << "zebrovanta: unknown option '--bogus'\n" + kTryHelp;
        QTest::newRow("option with a value")
            << QStringList{"--version=2"} << 2 << QString()
            << "zebrovanta: unknown option '--version=2'\n" + kTryHelp;
        QTest::newRow("unknown before a known option")
            << QStringList{"-x", "--help"} << 2 << QString()
            << "zebrovanta: unknown option '-x'\n" + kTryHelp;
        // Qt's own options would change the game's look or its window system: refused.
        QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << 2 << QString()
                                        << "zebrovanta: unknown option '-platform'\n" + kTryHelp;
        QTest::newRow("Qt's -reverse") << QStringList{"-reverse"} << 2 << QString()
                                       << "zebrovanta: unknown option '-reverse'\n" + kTryHelp;
        // --mute and --no-music play, in either order and each once; anything else is refused.
        QTest::newRow("anything after --mute")
            << QStringList{"--mute", "--bogus"} << 2 << QString()
            << "zebrovanta: unknown option '--bogus'\n" + kTryHelp;
        QTest::newRow("--mute with a value")
            << QStringList{"--mute=yes"} << 2 << QString()
            << "zebrovanta: unknown option '--mute=yes'\n" + kTryHelp;
        QTest::newRow("anything after --no-music")
            << QStringList{"--no-music", "--bogus"} << 2 << QString()
            << "zebrovanta: unknown option '--bogus'\n" + kTryHelp;
        QTest::newRow("--no-music twice")
            << QStringList{"--no-music", "--mute", "--no-music"} << 2 << QString()
            << "zebrovanta: unknown option '--no-music'\n" + kTryHelp;
        QTest::newRow("--help after --no-music")
            << QStringList{"--no-music", "--help"} << 2 << QString()
            << "zebrovanta: unknown option '--help'\n" + kTryHelp;
        QTest::newRow("a file name") << QStringList{"save.txt"} << 2 << QString()
                                     << "zebrovanta: unexpected argument 'save.txt'\n" + kTryHelp;
        QTest::newRow("an empty argument") << QStringList{""} << 2 << QString()
                                           << "zebrovanta: unexpected argument ''\n" + kTryHelp;
    }
    void commandLineIsAnsweredWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        const Run run = RunProgram(arguments, WithoutDisplay());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, exitCode);
        QCOMPARE(run.output, output);
        QCOMPARE(run.errors, errors);
    }

    void helpShowsUsageAndTheOptions() {
        const Run run = RunProgram({"--help"}, WithoutDisplay());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.errors, QString());
        const QStringList lines = run.output.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Usage: zebrovanta [--help | --version | "
                                               "[--reality-check MINUTES] [--mute] [--no-music]]"));
        for (const QString option : {"  --help ", "  --version ", "  --mute ", "  --no-music "}) {
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& line) { return line.startsWith(option); }),
                     qPrintable(option));
        }
        // The keys, Latin and Cyrillic where a letter is meant.
        for (const QString key : {"Tab, Shift+Tab", "F1", "D or Д", "1 to 5", "V or В", "B or Б",
                                  "J or Ж", "Escape, Z or З", "M or М", "N or Н"})
            QVERIFY2(run.output.contains(key), qPrintable(key));
    }

    void withoutDisplayItSaysSoInOneLine_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        QTest::newRow("no variables")
            << QString()
            << QStringLiteral(
                   "Zebrovanta needs a graphical display, but DISPLAY and "
                   "WAYLAND_DISPLAY are both empty.\n");
        QTest::newRow("empty variables") << QStringLiteral("")
                                         << QStringLiteral(
                                                "Zebrovanta needs a graphical display, but "
                                                "DISPLAY and WAYLAND_DISPLAY are both empty.\n");
        // An X display number that no server answers, as in a terminal left from an old session.
        QTest::newRow("display nobody answers")
            << QStringLiteral(":4095")
            << QStringLiteral(
                   "Zebrovanta needs a graphical display, but cannot connect to DISPLAY "
                   "':4095' (WAYLAND_DISPLAY is empty).\n");
    }
    void withoutDisplayItSaysSoInOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, message);
        QProcessEnvironment environment = WithoutDisplay();
        if (!display.isNull()) {
            environment.insert("DISPLAY", display);
            environment.insert("WAYLAND_DISPLAY", QString());
        }
        // Muted or not, with music or not, the game needs its display.
        for (const QStringList& arguments :
             {QStringList{}, QStringList{"--mute"}, QStringList{"--no-music", "--mute"}}) {
            const Run run = RunProgram(arguments, environment);
            QCOMPARE(run.status, QProcess::NormalExit);  // not Qt's abort
            QCOMPARE(run.code, 1);
            QCOMPARE(run.errors, message);
            QCOMPARE(run.output, QString());
        }
    }

    // What the game does with each setting of the window system: X11 where its server answers,
    // Wayland where asked for (or the only display) and its plugin is installed and the
    // compositor answers; otherwise another platform that works, said in one line, or one line
    // saying what is missing. Qt aborts (exit 134, a core dump) when its plugin is missing or
    // its display does not answer: the game never lets it. "no plugin" rows point the plugin
    // lookup at a folder of Qt's platforms without Wayland's, as on a machine without qt6-wayland.
    void everyWindowSystemSettingStartsOrSaysWhy_data() {
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; null: not set
        QTest::addColumn<bool>("x11");          // DISPLAY names a private Xvfb
        QTest::addColumn<QString>("wayland");   // WAYLAND_DISPLAY: "", "weston" or "nobody"
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QString>("startsOn");  // "x11", "wayland", or "" when it exits
        QTest::addColumn<QString>("errors");    // the one line on standard error, or ""
        const QString noPlugin =
            "Qt's Wayland plugin is not installed (Debian package qt6-wayland)";
        QTest::newRow("X11") << QString() << true << "" << true << "x11"
                             << "";
        QTest::newRow("X11 asked for") << "xcb" << true << "" << true << "x11"
                                       << "";
        QTest::newRow("X11 on a Wayland desktop (Xwayland)")
            << QString() << true << "weston" << true << "x11"
            << "";
        QTest::newRow("Wayland asked for, no plugin, X11 there")
            << "wayland" << true << "" << false << "x11"
            << "zebrovanta: QT_QPA_PLATFORM asks for wayland, but " + noPlugin +
                   "; starting on X11 (xcb) instead.\n";
        QTest::newRow("Wayland asked for, no plugin, no X11")
            << "wayland" << false << "" << false << ""
            << "Zebrovanta cannot open a window: QT_QPA_PLATFORM asks for wayland, but " +
                   noPlugin + ", and no other display answers.\n";
        QTest::newRow("Wayland asked for on a Wayland desktop, no plugin, no X11")
            << "wayland" << false << "weston" << false << ""
            << "Zebrovanta cannot open a window: QT_QPA_PLATFORM asks for wayland, but " +
                   noPlugin + ", and no other display answers.\n";
        QTest::newRow("Wayland only, no plugin")
            << QString() << false << "weston" << false << ""
            << "Zebrovanta cannot open a window: " + noPlugin + ", and DISPLAY is empty.\n";
        QTest::newRow("Wayland only, no compositor answers")
            << QString() << false << "nobody" << true << ""
            << "Zebrovanta cannot open a window: no Wayland compositor answers at "
               "'<runtime>/zebrovanta-nobody', and DISPLAY is empty.\n";
        QTest::newRow("Wayland asked for, no compositor answers, X11 there")
            << "wayland" << true << "nobody" << true << "x11"
            << "zebrovanta: QT_QPA_PLATFORM asks for wayland, but no Wayland compositor answers "
               "at '<runtime>/zebrovanta-nobody'; starting on X11 (xcb) instead.\n";
        QTest::newRow("X11 asked for, no X server, no Wayland")
            << "xcb" << false << "" << true << ""
            << "Zebrovanta cannot open a window: QT_QPA_PLATFORM asks for xcb, but DISPLAY is "
               "empty, and no other display answers.\n";
        QTest::newRow("a list: Wayland, then X11, no plugin")
            << "wayland;xcb" << true << "" << false << "x11"
            << "zebrovanta: QT_QPA_PLATFORM asks for wayland, but " + noPlugin +
                   "; starting on X11 (xcb) instead.\n";
        QTest::newRow("Wayland only") << QString() << false << "weston" << true << "wayland"
                                      << "";
        QTest::newRow("Wayland asked for") << "wayland" << true << "weston" << true << "wayland"
                                           << "";
    }
    void everyWindowSystemSettingStartsOrSaysWhy() {
        QFETCH(QString, platform);
        QFETCH(bool, x11);
        QFETCH(QString, wayland);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, startsOn);
        QFETCH(QString, errors);
        QProcessEnvironment environment = WithoutDisplay();
        if (!platform.isNull()) environment.insert("QT_QPA_PLATFORM", platform);
        QTemporaryDir runtime;
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        errors.replace("<runtime>", runtime.path());
        std::unique_ptr<XvfbServer> xvfb;
        if (x11) {
            xvfb = std::make_unique<XvfbServer>();
            if (!xvfb->Running()) QSKIP(xvfb->WhyNot());
            if (QStandardPaths::findExecutable("xdotool").isEmpty())
                QSKIP("xdotool is not installed (package xdotool)");
            environment.insert("DISPLAY", QString::fromStdString(xvfb->Display()));
        }
        WestonServer weston;
        if (wayland == "weston") {
            if (!WestonServer::WhyNot().isEmpty()) QSKIP(qPrintable(WestonServer::WhyNot()));
            QVERIFY2(weston.Start(), "Weston did not start");
            weston.Join(environment);
        } else if (wayland == "nobody") {
            environment.insert("WAYLAND_DISPLAY", "zebrovanta-nobody");
        }
        // Qt's platform plugins but Wayland's, where the game and Qt look for them.
        QTemporaryDir withoutWayland;
        if (!waylandPlugin) {
            const QDir installed(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
            for (const QString& file : installed.entryList(QDir::Files))
                if (!file.contains("wayland"))
                    QVERIFY(QFile::link(installed.filePath(file), withoutWayland.filePath(file)));
            environment.insert("QT_QPA_PLATFORM_PLUGIN_PATH", withoutWayland.path());
        }

        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(ZEBROVANTA_PROGRAM), {});
        QVERIFY(game.waitForStarted());
        if (startsOn.isEmpty()) {
            QVERIFY2(game.waitForFinished(10000), "the game neither opened nor ended");
        } else if (startsOn == "x11") {
            QVERIFY2(ShowsOnX11(QString::fromStdString(xvfb->Display()), 10000),
                     "no window of the game on the X server");
        } else {
            // Weston's headless screen cannot be read back: the game is up once it runs on,
            // with no window on the X server where there is one.
            if (xvfb)
                QVERIFY2(!ShowsOnX11(QString::fromStdString(xvfb->Display()), 2000),
                         "the game opened on X11");
            QVERIFY2(!game.waitForFinished(xvfb ? 0 : 2000),
                     qPrintable("the game ended: " + game.readAllStandardError()));
        }
        const bool running = game.state() == QProcess::Running;
        if (running) {
            game.terminate();
            if (!game.waitForFinished(5000)) game.kill();
            game.waitForFinished();
        }
        // The sound opens after the first frame and may say once that there is no sound
        // server; the window system's line is the one looked at.
        QStringList said = QString::fromLocal8Bit(game.readAllStandardError()).split('\n');
        said.removeIf([](const QString& line) {
            return line.startsWith("zebrovanta: playing without sound");
        });
        QCOMPARE(said.join('\n'), errors);
        if (startsOn.isEmpty()) {
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);  // not Qt's abort
            QCOMPARE(game.exitCode(), 1);
        } else {
            QVERIFY(running);
        }
    }

    // The check for a display leaves a platform chosen on purpose alone: offscreen needs none.
    void offscreenPlatformStartsTheGameWithoutDisplay() {
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZEBROVANTA_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const bool ended = program.waitForFinished(1500);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        program.kill();
        program.waitForFinished();
        QVERIFY2(!ended, qPrintable("the game ended at once: " + errors));
    }
};

// The programs the test starts meet no session bus of the machine's.
int main(int argc, char** argv) {
    KeepToOwnDesktop("offscreen");
    QCoreApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_Program.moc"
