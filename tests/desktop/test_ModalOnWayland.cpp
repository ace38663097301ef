// The modal windows natively on Wayland, under a private Weston (headless backend). A Wayland
// compositor knows nothing of Qt's modality: a click on the machine while a modal window is open
// gives the machine the keyboard, and Qt drops every key sent to the blocked machine. Weston's
// headless backend has no input devices and nothing can inject any, so the compositor's side is
// played as Qt's Wayland plugin reports it, through Qt's window-system event queue: the machine
// activated (the compositor gave it the keyboard), then a key on the machine's surface. The
// windows, their surfaces and the activation requests are Weston's and Qt's real ones.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <qpa/qwindowsysteminterface.h>

#include "DesktopSession.h"
#include "PlayerHand.h"
#include "WestonServer.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class ModalOnWaylandTest : public QObject {
    Q_OBJECT
public:
    explicit ModalOnWaylandTest(const QString& whyNot) : whyNot_(whyNot) {}

private slots:
    void initTestCase() {
        if (!whyNot_.isEmpty()) QSKIP(qPrintable(whyNot_));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        RegisterGameFont();
    }

    // No minimise button on any of the five modal windows: out of sight, one would leave the
    // machine blocked with nothing to answer.
    void theModalWindowsCannotBeMinimised() {
        Program program;
        for (QWidget* modal : std::initializer_list<QWidget*>{
                 &program.Form2, &program.Form3, &program.Form4, &program.Form5, &program.Form6}) {
            const Qt::WindowFlags flags = modal->windowFlags();
            QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), qPrintable(modal->windowTitle()));
            QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint),
                     qPrintable(modal->windowTitle()));
            QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint),
                     qPrintable(modal->windowTitle()));
        }
    }

    // The pay table open; the machine activated as after a click on it: the pay table asks
    // for the activation back, and Escape on the machine's surface closes the pay table.
    void keysOnTheBlockedMachineGoToTheModalWindow() {
        Program program;
        TForm1& machine = program.Form1;
        TForm2& table = program.Form2;
        machine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&machine));
        PlayerHand hand;
        bool askedBack = false;
        bool opened = false;
        WhenOpen(table, [&] {
            opened = true;
            QWindowSystemInterface::handleWindowActivated(machine.windowHandle(),
                                                          Qt::MouseFocusReason);
            QTimer::singleShot(300, &table, [&] {
                askedBack = QGuiApplication::focusWindow() == table.windowHandle() &&
                            QApplication::activeWindow() == &table;
                hand.Key(machine, Qt::Key_Escape);
            });
        });
        // Whatever is still open after five seconds is closed, so the test ends and says why.
        bool stillOpen = false;
        QTimer::singleShot(5000, &table, [&] {
            stillOpen = table.isVisible();
            table.hide();
        });
        hand.Key(machine, Qt::Key_F1);
        // The pay table's own event loop runs inside this wait until the table closes.
        QTRY_VERIFY2_WITH_TIMEOUT(opened, "F1 did not open the pay table", 6000);
        QVERIFY(!table.isVisible());
        QVERIFY2(askedBack, "the pay table did not take the activation back");
        QVERIFY2(!stillOpen,
                 "Escape sent to the blocked machine did not reach the pay table in 5 s");
    }

private:
    QString whyNot_;
};

// The test's application is a client of its own Weston.
int main(int argc, char** argv) {
    WestonServer weston;
    QString whyNot = WestonServer::WhyNot();
    if (whyNot.isEmpty() && !weston.Start()) whyNot = "Weston did not start";
    KeepToOwnDesktop(whyNot.isEmpty() ? "wayland" : "offscreen");
    if (whyNot.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(weston.RuntimeFolder()));
        qputenv("WAYLAND_DISPLAY", WestonServer::Socket().toUtf8());
        unsetenv("DISPLAY");
        // Weston's headless backend has no seat, and Qt's Wayland text input then follows a
        // null input device at the first change of focus (Qt 6.4): no input method.
        setenv("QT_IM_MODULE", "none", 1);
    }
    QApplication app(argc, argv);
    ModalOnWaylandTest test(whyNot);
    return QTest::qExec(&test, argc, argv);
}

#include "test_ModalOnWayland.moc"
