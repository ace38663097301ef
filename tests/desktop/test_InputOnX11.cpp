// The input rule on a real X server: the mouse is moved and clicked through the server's test
// extension (xdotool), so the clicks arrive on the program's own X connection, are read by Qt's
// event reader and held back by the game's pauses exactly as a player's are. A click made on
// the machine while the double-up blocks it is dropped, even when the double-up has closed by
// the time the click reaches the program.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "WindowTesting.h"
#include "XClient.h"
#include "XRelay.h"
#include "XvfbServer.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

const char* const kSpun =
    "a spin started: the click on СТАРТ made while the double-up blocked the machine acted once "
    "the double-up had closed";

// A left click at the centre of a component, made at the X server (straight at the server,
// not through the relay the program's connection takes).
void ClickOnTheServer(const XvfbServer& server, const QWidget& component) {
    const QPoint at = component.mapToGlobal(component.rect().center());
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(server.Display()));
    xdotool.setProcessEnvironment(environment);
    xdotool.start("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                              QString::number(at.y()), "click", "1"});
    xdotool.waitForFinished();
}

}  // namespace

class InputOnX11Test : public QObject {
    Q_OBJECT
public:
    InputOnX11Test(const XvfbServer& server, XRelay& relay) : server_(server), relay_(relay) {}

private slots:
    void initTestCase() {
        if (!server_.Running()) QSKIP(server_.WhyNot());
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is not installed (tools/setup.sh installs it)");
        RegisterGameFont();
    }

    // Clicks made at the server during the double-up's first pause, while it blocks the machine:
    // during a lost guess's end display (the window shows the loss through two pauses, then
    // closes), or during a winning guess's suspense, ЗАПИС first, which collects and closes the
    // double-up once the pause ends. The click on СТАРТ reaches the program only after the
    // pause: it must start no spin. (Qt's X connection keeps the input a pause held back apart;
    // when the double-up closed, its delivery of the queued input saw none of it without a fresh
    // wake-up of the event loop, and the click spun once the double-up had gone.)
    void aClickOnTheBlockedMachineDuringAPauseIsDropped_data() {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("collectFirst");
        QTest::newRow("СТАРТ during a lost guess's end display") << true << false;
        QTest::newRow("ЗАПИС, then СТАРТ, during a winning guess's suspense") << false << true;
    }
    void aClickOnTheBlockedMachineDuringAPauseIsDropped() {
        QFETCH(bool, lost);
        QFETCH(bool, collectFirst);
        Program program;
        TForm1& machine = program.Form1;
        TForm6& doubleUp = program.Form6;
        machine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&machine));
        ExpectedDraws draws(machine.Random);
        draws.script = {lost ? 0u : 1u};  // beer loses the vodka guess, vodka wins it
        AfterAWinOf(machine, 10);
        const std::int64_t before = machine.State.Balance;

        int pauses = 0;
        machine.Pause.SetSleep([&](QWidget& window, int ms) {
            if (++pauses == 1) {
                if (collectFirst) ClickOnTheServer(server_, *doubleUp.Image3);
                ClickOnTheServer(server_, *machine.ImageStart);
            }
            BlockingPause::RepaintAndHold(window, std::min(ms, 100));
        });
        // The double-up's own event loop runs inside the waits below until it closes.
        const WindowDeadline deadline(6000, "the double-up opening and closing after its guess");
        bool guessed = false;
        WhenOpen(doubleUp, [&] {
            ClickOnTheServer(server_, *doubleUp.Image1);
            guessed = true;
        });
        ClickOnTheServer(server_, *machine.ImageDouble);
        QTRY_VERIFY_WITH_TIMEOUT((guessed && !doubleUp.isVisible()) || deadline.Passed(), 8000);
        QVERIFY2(!deadline.Passed(), qPrintable(deadline.Why()));
        QTest::qWait(200);  // whatever the click would start, it has started by now

        QVERIFY2(draws.unexpected == 0 && !machine.Timer1->isActive(), kSpun);
        QCOMPARE(machine.State.Balance, lost ? before - 10 : before + 10);
        QVERIFY(MetersReconcile(machine.State));
    }

    // Input the server took in the last instant of the double-up's last pause, which the program
    // reads only once the double-up has begun to close: the relay holds back what the server
    // sends, as a loaded machine's program may not have read its connection yet. The input was
    // made while the double-up was open, so it belongs to the double-up: a click on СТАРТ starts
    // no spin, and a close request on the machine closes nothing. (Closing, the double-up
    // delivered only the input the program had already read; the click then spun, and the
    // close request closed the game.)
    void inputTakenInAModalWindowsLastInstantBelongsToIt_data() {
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("a click on СТАРТ") << false;
        QTest::newRow("a close request on the machine") << true;
    }
    void inputTakenInAModalWindowsLastInstantBelongsToIt() {
        if (!relay_.Running()) QSKIP("no relay to the X server: no display number was free");
        QFETCH(bool, closeRequest);
        Program program;
        TForm1& machine = program.Form1;
        TForm6& doubleUp = program.Form6;
        machine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&machine));
        ExpectedDraws draws(machine.Random);
        draws.script = {0u};  // beer: the vodka guess loses
        AfterAWinOf(machine, 10);
        const std::int64_t before = machine.State.Balance;
        XClient windowManager(server_.Display().c_str());

        int pauses = 0;
        machine.Pause.SetSleep([&](QWidget& window, int ms) {
            BlockingPause::RepaintAndHold(window, std::min(ms, 50));
            // A loss shows through two pauses, then the window closes: the input comes now.
            if (++pauses != 2) return;
            const QPoint start =
                machine.ImageStart->mapToGlobal(machine.ImageStart->rect().center());
            QVERIFY(!doubleUp.frameGeometry().contains(start));  // the click lands on the machine
            relay_.HoldWhatTheServerSends();
            if (closeRequest)
                windowManager.RequestClose(static_cast<xcb_window_t>(machine.winId()));
            else
                ClickOnTheServer(server_, *machine.ImageStart);
            // Passed on a while later: long after the double-up has gone, unless its closing
            // waits for the input made until then.
            relay_.ReleaseAfter(300);
        });
        const WindowDeadline deadline(6000, "the double-up's two pauses and its closing");
        WhenOpen(doubleUp, [&] { ClickOnTheServer(server_, *doubleUp.Image1); });
        ClickOnTheServer(server_, *machine.ImageDouble);
        QTRY_VERIFY_WITH_TIMEOUT((pauses == 2 && !doubleUp.isVisible()) || deadline.Passed(), 8000);
        QVERIFY2(!deadline.Passed(), qPrintable(deadline.Why()));
        QTRY_VERIFY2_WITH_TIMEOUT(!relay_.Holding(), "the relay never passed the input on", 5000);
        QTest::qWait(200);  // the held input has arrived, and whatever it would do, it has done

        QVERIFY2(machine.isVisible(),
                 "the close request made while the double-up was open closed the game once it "
                 "had gone");
        QVERIFY2(draws.unexpected == 0 && !machine.Timer1->isActive(), kSpun);
        QCOMPARE(machine.State.Balance, before - 10);
        QVERIFY(MetersReconcile(machine.State));
    }

private:
    const XvfbServer& server_;
    XRelay& relay_;
};

// The program reaches the server through a relay, which a test can make slow to pass on what
// the server sends; the tools that play the player and the window manager go straight to it.
int main(int argc, char** argv) {
    XvfbServer server;
    XRelay relay(server.Running() ? server.Display() : std::string());
    KeepToOwnDesktop(PlatformOf(server));
    if (relay.Running()) setenv("DISPLAY", relay.Display().c_str(), 1);
    QApplication app(argc, argv);
    InputOnX11Test test(server, relay);
    return QTest::qExec(&test, argc, argv);
}

#include "test_InputOnX11.moc"
