#pragma once
// Which of Qt's window-system plugins the game starts on, decided before the application is
// made: Qt itself aborts when the plugin it is asked for is missing or finds no display, and the
// player gets a core dump instead of a reason. So the game looks first: the platform asked for in
// QT_QPA_PLATFORM if its plugin is installed and its display answers, else one that works (said
// once on standard error), else one line saying what is missing and what to install.

#include <QString>

#include <functional>

namespace zebrovanta {

struct WindowSystemChoice {
    bool Starts = false;
    // The QT_QPA_PLATFORM the application is to be made with (empty: left to Qt).
    QString Platform;
    // One line for standard error, without its newline: why another platform was taken, or why
    // the game cannot start. Empty when the platform asked for starts.
    QString Notice;
};

// Whether a plugin of Qt's answers to the platform name (xcb, wayland, offscreen, ...), read
// from the metadata of the plugins whose file names hold the name, without loading them. Where
// QT_QPA_PLATFORM_PLUGIN_PATH names a folder the game looks there alone, so a folder without a
// plugin stands for a machine without it; otherwise in the platforms folders of Qt's plugin
// paths (QT_PLUGIN_PATH's and Qt's own).
bool PlatformInstalled(const QString& platform);

// Decides from the environment (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR), the
// plugins installed and whether the displays answer.
using PlatformCheck = std::function<bool(const QString& platform)>;
WindowSystemChoice ChooseWindowSystem(const PlatformCheck& installed);

}  // namespace zebrovanta
