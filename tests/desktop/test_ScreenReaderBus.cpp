// The game as a screen reader meets it on a real desktop: under Xvfb, with a private D-Bus
// session and the accessibility bus that Debian's at-spi2-core starts, the real game binary is
// read through libatspi, the client library screen readers use. The test reads the machine's
// window, its meters and its reels, presses СТАРТ through its press action, and reads the new
// balance and the spin's result, which the machine also announces through a notification.
// Skipped, with the reason, where Xvfb, dbus-daemon, the bus launcher or libatspi is missing.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

#include <unistd.h>

#include "DesktopSession.h"

#ifdef ZEBROVANTA_HAVE_ATSPI
#include <atspi/atspi.h>
#endif

using zebrovanta::testing::AccessibilityBus;
using zebrovanta::testing::Find;
using zebrovanta::testing::Helper;

namespace {

constexpr int kPatienceMs = 15000;

}  // namespace

class ScreenReaderBusTest : public QObject {
    Q_OBJECT

#ifdef ZEBROVANTA_HAVE_ATSPI
    std::unique_ptr<Helper> xvfb, game;
    AccessibilityBus bus;
    AtspiAccessible* window = nullptr;
    QStringList notifications;  // the names of the notifications that showed, in order

    // Runs the client's event loop until `done` holds or the patience runs out.
    static bool WaitFor(const std::function<bool()>& done, int ms = kPatienceMs) {
        for (int waited = 0; waited < ms; waited += 20) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            if (done()) return true;
            QThread::msleep(20);
        }
        return done();
    }

    static QString Take(gchar* text) {
        const QString taken = QString::fromUtf8(text != nullptr ? text : "");
        g_free(text);
        return taken;
    }
    static QString Name(AtspiAccessible* object) {
        return Take(atspi_accessible_get_name(object, nullptr));
    }
    static QString Description(AtspiAccessible* object) {
        return Take(atspi_accessible_get_description(object, nullptr));
    }
    static QString RoleName(AtspiAccessible* object) {
        return Take(atspi_accessible_get_role_name(object, nullptr));
    }
    static bool Has(AtspiAccessible* object, AtspiStateType state) {
        AtspiStateSet* states = atspi_accessible_get_state_set(object);
        const bool has = atspi_state_set_contains(states, state);
        g_object_unref(states);
        return has;
    }

    static void OnEvent(AtspiEvent* event, void* self) {
        auto* test = static_cast<ScreenReaderBusTest*>(self);
        if (event->source != nullptr && event->detail1 == 1 &&
            atspi_accessible_get_role(event->source, nullptr) == ATSPI_ROLE_NOTIFICATION)
            test->notifications << Name(event->source);
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    // The first descendant (depth first) whose role and name fit.
    static AtspiAccessible* Search(AtspiAccessible* object,
                                   const std::function<bool(AtspiAccessible*)>& fits) {
        const int count = atspi_accessible_get_child_count(object, nullptr);
        for (int i = 0; i < count; ++i) {
            AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr);
            if (child == nullptr) continue;
            if (fits(child)) return child;
            if (AtspiAccessible* found = Search(child, fits)) {
                g_object_unref(child);
                return found;
            }
            g_object_unref(child);
        }
        return nullptr;
    }
    AtspiAccessible* Child(AtspiRole role, const QString& namePrefix) {
        return Search(window, [&](AtspiAccessible* object) {
            return atspi_accessible_get_role(object, nullptr) == role &&
                   Name(object).startsWith(namePrefix);
        });
    }

    // The tree as a screen reader walks it: role, name, description, states, actions and keys.
    static void Dump(AtspiAccessible* object, int depth, QStringList& lines) {
        QString line = QString(depth * 2, ' ') + RoleName(object) + " \"" + Name(object) + '"';
        const QString description = Description(object);
        if (!description.isEmpty()) line += " (" + description + ')';
        if (!Has(object, ATSPI_STATE_ENABLED)) line += " [disabled]";
        if (Has(object, ATSPI_STATE_FOCUSED)) line += " [focused]";
        if (AtspiAction* action = atspi_accessible_get_action_iface(object)) {
            const int actions = atspi_action_get_n_actions(action, nullptr);
            for (int i = 0; i < actions; ++i) {
                line += " {" + Take(atspi_action_get_action_name(action, i, nullptr));
                const QString keys = Take(atspi_action_get_key_binding(action, i, nullptr));
                if (!keys.isEmpty()) line += ": " + keys;
                line += '}';
            }
            g_object_unref(action);
        }
        lines << line;
        const int count = atspi_accessible_get_child_count(object, nullptr);
        for (int i = 0; i < count; ++i)
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr)) {
                Dump(child, depth + 1, lines);
                g_object_unref(child);
            }
    }
#endif

private slots:
    void initTestCase() {
#ifndef ZEBROVANTA_HAVE_ATSPI
        QSKIP("libatspi (libatspi2.0-dev) was not found when the tests were built");
#else
        const QString xvfbPath = Find("Xvfb");
        if (xvfbPath.isEmpty()) QSKIP("Xvfb (package xvfb) is not installed");
        if (!AccessibilityBus::WhyNot().isEmpty()) QSKIP(qPrintable(AccessibilityBus::WhyNot()));

        // An X server of our own, on the first free display from :77.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        int display = 77;
        while (QFile::exists(QString("/tmp/.X%1-lock").arg(display))) ++display;
        const QString displayName = ":" + QString::number(display);
        xvfb = std::make_unique<Helper>(
            xvfbPath, QStringList{displayName, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            env);
        QVERIFY2(WaitFor([&] { return QFile::exists(QString("/tmp/.X11-unix/X%1").arg(display)); },
                         5000),
                 "Xvfb did not start");
        env.insert("DISPLAY", displayName);

        // A private session bus, and the accessibility bus launched from it.
        QVERIFY2(bus.Start(env), "dbus-daemon did not start");
        const QString address = bus.Address();
        qputenv("DISPLAY", displayName.toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qunsetenv("AT_SPI_BUS_ADDRESS");

        // The accessibility bus and its registry up before the game, as on a desktop: started
        // together on a loaded machine, the game asked for the bus while it was still being
        // launched and never joined it (2 of 8 sanitized runs with two CPU burners).
        QVERIFY2(atspi_init() <= 1, "libatspi could not start");
        QVERIFY2(WaitFor([] {
                     AtspiAccessible* desktop = atspi_get_desktop(0);
                     const bool answered = desktop != nullptr &&
                                           atspi_accessible_get_child_count(desktop, nullptr) >= 0;
                     if (desktop != nullptr) g_object_unref(desktop);
                     return answered;
                 }),
                 "the accessibility registry did not answer");

        // The real game, on X11, its accessibility bridge on whatever the desktop says.
        QProcessEnvironment gameEnv = env;
        gameEnv.insert("QT_QPA_PLATFORM", "xcb");
        gameEnv.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        game = std::make_unique<Helper>(ZEBROVANTA_BINARY, QStringList{}, gameEnv);
        QVERIFY2(game->Process().waitForStarted(5000), "the game did not start");

        AtspiEventListener* listener =
            atspi_event_listener_new(&ScreenReaderBusTest::OnEvent, this, nullptr);
        atspi_event_listener_register(listener, "object:state-changed:showing", nullptr);

        // The game among the desktop's applications, and its machine window.
        AtspiAccessible* application = nullptr;
        QVERIFY2(WaitFor([&] {
                     AtspiAccessible* desktop = atspi_get_desktop(0);
                     const int count = atspi_accessible_get_child_count(desktop, nullptr);
                     for (int i = 0; i < count && application == nullptr; ++i) {
                         AtspiAccessible* child =
                             atspi_accessible_get_child_at_index(desktop, i, nullptr);
                         if (child != nullptr &&
                             Name(child).compare("zebrovanta", Qt::CaseInsensitive) == 0)
                             application = child;
                         else if (child != nullptr)
                             g_object_unref(child);
                     }
                     g_object_unref(desktop);
                     return application != nullptr;
                 }),
                 "the game never reached the accessibility bus");
        // Every question goes to the game: nothing a cache kept from before a change.
        atspi_accessible_set_cache_mask(application, ATSPI_CACHE_NONE);
        window = Search(application,
                        [](AtspiAccessible* object) { return Name(object) == "Zebrovanta"; });
        g_object_unref(application);
        QVERIFY2(window != nullptr, "the game's application has no machine window");
#endif
    }

    void cleanupTestCase() {
#ifdef ZEBROVANTA_HAVE_ATSPI
        if (window != nullptr) g_object_unref(window);
        game.reset();
        bus.Stop();
        xvfb.reset();
#endif
    }

#ifdef ZEBROVANTA_HAVE_ATSPI
    // The machine reads as a window whose meters say their captions and amounts, whose buttons
    // press and name their keys, and whose reels are a table of fifteen symbols.
    void theMachineReadsOnTheBus() {
        QCOMPARE(RoleName(window), QString("frame"));
        AtspiAccessible* balance = Child(ATSPI_ROLE_PUSH_BUTTON, "БАЛАНС");
        QVERIFY(balance != nullptr);
        QCOMPARE(Name(balance), QString("БАЛАНС 5000"));
        QCOMPARE(Description(balance), QString("ДУБЪЛ"));
        QVERIFY(!Has(balance, ATSPI_STATE_ENABLED));  // no win to gamble yet
        g_object_unref(balance);

        AtspiAccessible* start = Child(ATSPI_ROLE_PUSH_BUTTON, "СТАРТ");
        QVERIFY(start != nullptr);
        AtspiAction* press = atspi_accessible_get_action_iface(start);
        QVERIFY(press != nullptr);
        QCOMPARE(Take(atspi_action_get_action_name(press, 0, nullptr)), QString("Press"));
        // The keys in the binding's last field, the accelerator, which Orca speaks.
        QCOMPARE(Take(atspi_action_get_key_binding(press, 0, nullptr)),
                 QString(";;интервал, Ентър"));
        g_object_unref(press);
        g_object_unref(start);

        AtspiAccessible* reels = Child(ATSPI_ROLE_TABLE, "Барабани");
        QVERIFY(reels != nullptr);
        QCOMPARE(atspi_accessible_get_child_count(reels, nullptr), 15);
        const QStringList symbols{"Картофи", "Наденица", "Салата", "Кебапче", "Кафе",
                                  "Бира",    "Вино",     "Коняк",  "Ракия",   "Водка",
                                  "Бонус",   "Скатер",   "x2",     "x5",      "x10"};
        for (int i = 0; i < 15; ++i) {
            AtspiAccessible* cell = atspi_accessible_get_child_at_index(reels, i, nullptr);
            QVERIFY(cell != nullptr);
            QVERIFY2(symbols.contains(Name(cell)), qPrintable(Name(cell)));
            g_object_unref(cell);
        }
        g_object_unref(reels);
    }

    // СТАРТ pressed through its action spins: the stake leaves the balance, and the result is
    // the reels' description and the machine's announcement. A win's amount is in the balance.
    // Spins up to three times for a win, and prints the tree a screen reader finds after it.
    void pressingStartSpinsAndTellsTheResult() {
        std::int64_t expected = 5000;
        QString result;
        for (int spin = 1; spin <= 3; ++spin) {
            AtspiAccessible* start = Child(ATSPI_ROLE_PUSH_BUTTON, "СТАРТ");
            QVERIFY(start != nullptr);
            QVERIFY(WaitFor([&] { return Has(start, ATSPI_STATE_ENABLED); }));
            AtspiAccessible* reels = Child(ATSPI_ROLE_TABLE, "Барабани");
            const int announced = static_cast<int>(notifications.size());
            AtspiAction* press = atspi_accessible_get_action_iface(start);
            QVERIFY(atspi_action_do_action(press, 0, nullptr));
            g_object_unref(press);
            expected -= 50;
            QVERIFY2(WaitFor([&] { return notifications.size() > announced; }),
                     "no result was announced");
            result = notifications.last();
            // The announcement is the result short; the reels' description has every line.
            // A loss tells the balance after its words.
            if (result.startsWith("Печалба ") || result.startsWith("Няма печалба. Баланс "))
                QCOMPARE(Description(reels).section('.', 0, 0), result.section('.', 0, 0));
            g_object_unref(reels);
            g_object_unref(start);
            const QRegularExpressionMatch won =
                QRegularExpression("^Печалба (\\d+)\\.").match(result);
            if (won.hasMatch()) expected += won.captured(1).toLongLong();
            QVERIFY2(result.startsWith("Печалба ") || result.startsWith("Няма печалба. Баланс ") ||
                         result.startsWith("Безплатни игри") || result.startsWith("Бонус"),
                     qPrintable(result));
            AtspiAccessible* balance = Child(ATSPI_ROLE_PUSH_BUTTON, "БАЛАНС");
            QCOMPARE(Name(balance), "БАЛАНС " + QString::number(expected));
            g_object_unref(balance);
            // A bonus or free spins would take the machine on by itself: one spin is enough.
            if (won.hasMatch() || result.contains("Бонус") || result.contains("Безплатни")) break;
        }
        QStringList tree;
        Dump(window, 0, tree);
        qInfo().noquote() << "The machine's window after the spin, as read from the bus:\n"
                          << tree.join('\n');
        QVERIFY(tree.join('\n').contains("notification \"" + result + '"'));
    }
#endif
};

// The test's own process and the programs it starts meet no bus of the machine's: it starts its
// own session bus before anything reads it.
int main(int argc, char** argv) {
    zebrovanta::testing::KeepToOwnDesktop("offscreen");
    QCoreApplication app(argc, argv);
    ScreenReaderBusTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_ScreenReaderBus.moc"
