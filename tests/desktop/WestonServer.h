#pragma once
// A private Wayland compositor for tests: Weston with its headless backend (no screen, no input
// devices), on a socket of its own in a runtime folder of its own. Where Weston or Qt's Wayland
// plugin is missing, WhyNot says so and the test skips.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "DesktopSession.h"

namespace zebrovanta::testing {

class WestonServer {
public:
    // Why a Wayland test cannot run here, or empty.
    static QString WhyNot() {
        if (Find("weston").isEmpty()) return "Weston is not installed (package weston)";
        const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
        if (!QFile::exists(platforms + "/libqwayland-generic.so"))
            return "Qt's Wayland plugin is not installed (package qt6-wayland)";
        return {};
    }

    // Starts Weston and waits until its socket takes connections; false if it did not.
    bool Start() {
        if (!WhyNot().isEmpty() || !runtime_.isValid()) return false;
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        weston_ = std::make_unique<Helper>(
            Find("weston"),
            QStringList{"--backend=headless-backend.so", "--socket=" + Socket(), "--idle-time=0",
                        "--width=1280", "--height=1024"},
            env);
        for (int waited = 0; waited < 10000; waited += 50) {
            if (QFile::exists(runtime_.path() + '/' + Socket())) return true;
            if (weston_->Process().state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return false;
    }

    // Points an environment at the compositor.
    void Join(QProcessEnvironment& env) const {
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("WAYLAND_DISPLAY", Socket());
    }
    QString RuntimeFolder() const { return runtime_.path(); }
    static QString Socket() { return QStringLiteral("zebrovanta-test"); }

private:
    QTemporaryDir runtime_;
    std::unique_ptr<Helper> weston_;
};

}  // namespace zebrovanta::testing
