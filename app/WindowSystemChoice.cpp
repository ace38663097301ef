#include "WindowSystemChoice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zebrovanta {

namespace {

QString Env(const char* name) { return qEnvironmentVariable(name); }

bool IsWayland(const QString& platform) { return platform.startsWith(QLatin1String("wayland")); }

bool CanReachX11() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// Where Qt's Wayland plugin connects: WAYLAND_DISPLAY (wayland-0 when empty) in XDG_RUNTIME_DIR,
// or the path itself when absolute.
QString WaylandSocket() {
    QString name = Env("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = QStringLiteral("wayland-0");
    if (QDir::isAbsolutePath(name)) return name;
    const QString runtime = Env("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + '/' + name;
}

bool CanReachWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;  // handed over already open
    const QByteArray path = QFile::encodeName(WaylandSocket());
    sockaddr_un address{};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return reached;
}

QString WhatToInstall(const QString& platform) {
    if (platform == QLatin1String("xcb"))
        return QStringLiteral("Qt's X11 plugin is not installed (Debian package qt6-qpa-plugins)");
    if (IsWayland(platform))
        return QStringLiteral("Qt's Wayland plugin is not installed (Debian package qt6-wayland)");
    return QStringLiteral("Qt has no platform plugin '%1'").arg(platform);
}

// Why the platform cannot start here, or nothing if it can.
std::optional<QString> Problem(const QString& platform, const PlatformCheck& installed) {
    if (!installed(platform)) return WhatToInstall(platform);
    if (platform == QLatin1String("xcb") && !CanReachX11()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) return QStringLiteral("DISPLAY is empty");
        return QStringLiteral("no X server answers at DISPLAY '%1'").arg(Env("DISPLAY"));
    }
    if (IsWayland(platform) && !CanReachWayland())
        return QStringLiteral("no Wayland compositor answers at '%1'").arg(WaylandSocket());
    return std::nullopt;
}

QString Described(const QString& platform) {
    if (platform == QLatin1String("xcb")) return QStringLiteral("X11 (xcb)");
    if (IsWayland(platform)) return QStringLiteral("Wayland (%1)").arg(platform);
    return platform;
}

// Without a platform asked for: X11 where DISPLAY answers (the double-up window wanders and every
// window reopens where it closed, and Wayland lets no program place its windows, so on a Wayland
// desktop with Xwayland the game takes X11), else a Wayland compositor.
WindowSystemChoice ChooseOnItsOwn(const PlatformCheck& installed) {
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const std::optional<QString> onX11 = Problem(QStringLiteral("xcb"), installed);
    if (x11 && !onX11) return {true, QStringLiteral("xcb"), {}};
    // Qt would take X11 by default even here, and abort without it.
    const std::optional<QString> onWayland =
        wayland ? Problem(QStringLiteral("wayland"), installed) : std::nullopt;
    if (wayland && !onWayland) return {true, QStringLiteral("wayland"), {}};
    if (!x11 && !wayland)
        return {false,
                {},
                QStringLiteral("Zebrovanta needs a graphical display, but DISPLAY and "
                               "WAYLAND_DISPLAY are both empty.")};
    if (!wayland && CanReachX11())  // X11 answers: only its plugin is missing
        return {false, {}, "Zebrovanta cannot open a window: " + *onX11 + '.'};
    if (!wayland)
        return {false,
                {},
                QStringLiteral("Zebrovanta needs a graphical display, but cannot connect to "
                               "DISPLAY '%1' (WAYLAND_DISPLAY is empty).")
                    .arg(Env("DISPLAY"))};
    return {false,
            {},
            "Zebrovanta cannot open a window: " + *onWayland + ", and " +
                (x11 ? *onX11 : QStringLiteral("DISPLAY is empty")) + '.'};
}

}  // namespace

bool PlatformInstalled(const QString& platform) {
    QStringList folders;
    const QString chosenFolder = Env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!chosenFolder.isEmpty()) {
        folders << chosenFolder;
    } else {
        for (const QString& path : Env("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
            folders << path + QStringLiteral("/platforms");
        folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    }
    // Reading every plugin's metadata cost the start-up about 30 ms; the plugins are named after
    // their platforms (libqxcb.so, libqwayland-generic.so for wayland).
    const QString family = platform.section('-', 0, 0);
    for (const QString& folder : folders) {
        const QDir dir(folder, "*" + family + "*", QDir::Name, QDir::Files);
        for (const QString& file : dir.entryList()) {
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys)
                if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}

WindowSystemChoice ChooseWindowSystem(const PlatformCheck& installed) {
    // Qt takes a list separated by ';', each entry a name with perhaps ':' and arguments.
    const QStringList asked = Env("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts);
    if (asked.isEmpty()) return ChooseOnItsOwn(installed);
    const QString first = asked.first().section(':', 0, 0).toLower();
    const std::optional<QString> why = Problem(first, installed);
    if (!why) return {true, {}, {}};
    const QString notice = QStringLiteral("QT_QPA_PLATFORM asks for %1, but ").arg(first) + *why;
    for (const QString& entry : asked.mid(1)) {
        const QString next = entry.section(':', 0, 0).toLower();
        if (!Problem(next, installed))
            return {true, entry,
                    "zebrovanta: " + notice + "; starting on " + Described(next) + " instead."};
    }
    const WindowSystemChoice own = ChooseOnItsOwn(installed);
    if (own.Starts)
        return {true, own.Platform,
                "zebrovanta: " + notice + "; starting on " + Described(own.Platform) + " instead."};
    return {false,
            {},
            "Zebrovanta cannot open a window: " + notice + ", and no other display answers."};
}

}  // namespace zebrovanta
