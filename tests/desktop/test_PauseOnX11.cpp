// The game's pause on a real X server: while the game stands still for seconds, the program
// answers the window manager's ping at once (a desktop greys out a window that leaves a ping
// unanswered for five seconds) and draws a part of its window that another window uncovered
// with the pause's picture, instead of leaving it as the other window left it.
#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "XClient.h"
#include "XvfbServer.h"
#include "app/Program.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class PauseOnX11Test : public QObject {
    Q_OBJECT
public:
    explicit PauseOnX11Test(const XvfbServer& server) : server_(server) {}

private slots:
    void initTestCase() {
        if (!server_.Running()) QSKIP(server_.WhyNot());
        RegisterGameFont();
    }

    // A pause of two seconds, as long as the double-up's loss display is half of: three pings
    // a third of a second apart, then a window passing over the machine.
    void theProgramAnswersTheWindowSystemDuringAPause() {
        Program program;
        TForm1& machine = program.Form1;
        machine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&machine));
        QTest::qWait(100);  // the first picture reaches the server

        const auto window = static_cast<xcb_window_t>(machine.winId());
        const QRect part(100, 100, 300, 200);  // over the reels, in window coordinates
        const QRect onScreen(machine.mapToGlobal(part.topLeft()), part.size());
        std::vector<int> answers;
        std::vector<std::uint8_t> before, after;
        std::thread windowSystem([&] {
            XClient client;
            before = client.Pixels(window, part);
            for (std::uint32_t stamp = 1; stamp <= 3; ++stamp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                answers.push_back(client.Ping(window, stamp, 2500));
            }
            client.PassOver(onScreen, 100);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            after = client.Pixels(window, part);
        });
        machine.Pause(machine, 2000);
        windowSystem.join();

        for (int answer : answers)
            QVERIFY2(answer >= 0 && answer < 100,
                     qPrintable(QString("a ping took %1 ms to answer (-1: none)").arg(answer)));
        QVERIFY(!before.empty());
        QVERIFY2(after == before, "the uncovered part does not show the pause's picture");
    }

private:
    const XvfbServer& server_;
};

int main(int argc, char** argv) { return RunOnXvfb<PauseOnX11Test>(argc, argv); }

#include "test_PauseOnX11.moc"
