// The program as a player starts it: the real binary, run with QProcess. Its two options and the
// refusal of everything else work without any display; without a display it says so in one line
// instead of aborting; an explicit Qt platform still starts the game.
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

// The environment of a machine with no display at all, and no Qt platform chosen.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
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
        // --mute plays, muted; whatever follows it is refused.
        QTest::newRow("anything after --mute")
            << QStringList{"--mute", "--bogus"} << 2 << QString()
            << "zebrovanta: unknown option '--bogus'\n" + kTryHelp;
        QTest::newRow("--mute with a value")
            << QStringList{"--mute=yes"} << 2 << QString()
            << "zebrovanta: unknown option '--mute=yes'\n" + kTryHelp;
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
        QCOMPARE(lines.first(), QStringLiteral("Usage: zebrovanta [--help | --version | --mute]"));
        for (const QString option : {"  --help ", "  --version ", "  --mute "}) {
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& line) { return line.startsWith(option); }),
                     qPrintable(option));
        }
        // The keys, Latin and Cyrillic where a letter is meant.
        for (const QString key : {"Tab, Shift+Tab", "F1", "D or Д", "1 to 5", "V or В", "B or Б",
                                  "J or Ж", "Escape, Z or З", "M or М"})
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
        // Muted or not, the game needs its display.
        for (const QStringList& arguments : {QStringList{}, QStringList{"--mute"}}) {
            const Run run = RunProgram(arguments, environment);
            QCOMPARE(run.status, QProcess::NormalExit);  // not Qt's abort
            QCOMPARE(run.code, 1);
            QCOMPARE(run.errors, message);
            QCOMPARE(run.output, QString());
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

QTEST_GUILESS_MAIN(ProgramTest)
#include "test_Program.moc"
