#pragma once
// What the desktop tests start besides the X server: helper programs in process groups of their
// own, and a private D-Bus session with the accessibility bus that Debian's at-spi2-core
// launches from it (screen readers and the game's accessibility bridge meet there). And what
// they keep away from: the machine's own session bus and Qt platform, so that a test passes or
// fails the same on a desktop, in a terminal without a session bus, or under ctest.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace zebrovanta::testing {

// A session bus address nothing answers at. Without any address, D-Bus autolaunches a bus
// (dbus-launch, package dbus-x11) from Qt's accessibility bridge as the first widget is named,
// and on a machine without a session that waited until ctest's timeout; with the host's bus the
// test would meet whatever screen reader runs there.
inline constexpr const char* kNoSessionBus = "unix:path=/nonexistent/zebrovanta-no-session-bus";

// The test's own process, before its application is made, and every program it starts: no
// session bus and no accessibility bus but the ones the test starts itself, no screen-reader
// switch from the host, and the Qt platform named here rather than the one the shell exported.
inline void KeepToOwnDesktop(const char* platform) {
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    for (const char* name : {"AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                             "QT_ACCESSIBILITY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM_PLUGIN_PATH"})
        unsetenv(name);
    setenv("QT_QPA_PLATFORM", platform, 1);
}

// A helper program in a process group of its own, ended with everything it started.
class Helper {
public:
    Helper(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessEnvironment(env);
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.start();
    }
    ~Helper() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(-static_cast<pid_t>(process_.processId()), SIGTERM);
        if (!process_.waitForFinished(3000)) {
            ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
            process_.waitForFinished(3000);
        }
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

inline QString Find(const QString& name, const QStringList& folders = {}) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty() && !folders.isEmpty())
        found = QStandardPaths::findExecutable(name, folders);
    return found;
}

// A private session bus and the accessibility bus launched from it.
class AccessibilityBus {
public:
    // Why it cannot start here (a missing program), or empty.
    static QString WhyNot() {
        if (Find("dbus-daemon").isEmpty()) return "dbus-daemon (package dbus) is not installed";
        if (Launcher().isEmpty())
            return "at-spi-bus-launcher (package at-spi2-core) is not installed";
        return {};
    }

    // Starts both with `env` and adds the session bus's address to it; false if the session
    // bus did not start.
    bool Start(QProcessEnvironment& env) {
        sessionBus_ = std::make_unique<Helper>(
            Find("dbus-daemon"), QStringList{"--session", "--nofork", "--print-address=1"}, env);
        if (!sessionBus_->Process().waitForReadyRead(5000)) return false;
        address_ = QString::fromUtf8(sessionBus_->Process().readLine()).trimmed();
        if (address_.isEmpty()) return false;
        env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        env.remove("AT_SPI_BUS_ADDRESS");
        launcher_ = std::make_unique<Helper>(Launcher(), QStringList{"--launch-immediately"}, env);
        return true;
    }
    const QString& Address() const { return address_; }

    // Launcher first: it goes before the session bus it was launched from.
    void Stop() {
        launcher_.reset();
        sessionBus_.reset();
    }
    ~AccessibilityBus() { Stop(); }

private:
    static QString Launcher() {
        return Find("at-spi-bus-launcher", {"/usr/libexec", "/usr/lib/at-spi2-core",
                                            "/usr/lib/x86_64-linux-gnu/at-spi2-core"});
    }

    std::unique_ptr<Helper> sessionBus_, launcher_;
    QString address_;
};

}  // namespace zebrovanta::testing
