// The input rule on a real X server: the mouse is moved and clicked through the server's test
// extension (xdotool), so the clicks arrive on the program's own X connection, are read by Qt's
// event reader and held back by the game's pauses exactly as a player's are. A click made on
// the machine while the double-up blocks it is dropped, even when the double-up has closed by
// the time the click reaches the program.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include "WindowTesting.h"
#include "XvfbServer.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// A left click at the centre of a component, made at the X server.
void ClickOnTheServer(const QWidget& component) {
    const QPoint at = component.mapToGlobal(component.rect().center());
    QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                  QString::number(at.y()), "click", "1"});
}

}  // namespace

class InputOnX11Test : public QObject {
    Q_OBJECT
public:
    explicit InputOnX11Test(const XvfbServer& server) : server_(server) {}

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
                if (collectFirst) ClickOnTheServer(*doubleUp.Image3);
                ClickOnTheServer(*machine.ImageStart);
            }
            BlockingPause::RepaintAndHold(window, std::min(ms, 100));
        });
        WhenOpen(doubleUp, [&] { ClickOnTheServer(*doubleUp.Image1); });
        ClickOnTheServer(*machine.ImageDouble);
        QTRY_VERIFY(!doubleUp.isVisible());
        QTest::qWait(200);  // whatever the click would start, it has started by now

        QCOMPARE(draws.unexpected, 0);
        QVERIFY(!machine.Timer1->isActive());
        QCOMPARE(machine.State.Balance, lost ? before - 10 : before + 10);
        QVERIFY(MetersReconcile(machine.State));
    }

private:
    const XvfbServer& server_;
};

int main(int argc, char** argv) { return RunOnXvfb<InputOnX11Test>(argc, argv); }

#include "test_InputOnX11.moc"
