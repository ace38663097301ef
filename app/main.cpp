// Program entry: the command line, the window system, the application, its title and icon, the
// six windows, the event loop. Closing the main window ends the run; nothing is saved.
#include <QApplication>

#include <cstdio>
#include <string_view>

#include <xcb/xcb.h>

#include "app/Program.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace {

enum class Request { Play, PlayMuted, Help, Version, Refused };

// The game takes --help, --version and --mute and nothing else. Qt's own options (-platform,
// -style, -reverse, ...) are refused like any other, so nothing on the command line changes the
// game; the window system is chosen with QT_QPA_PLATFORM instead. The first argument decides.
Request Refuse(const char* argument) {
    std::fprintf(stderr,
                 "zebrovanta: %s '%s'\n"
                 "Try 'zebrovanta --help' for more information.\n",
                 argument[0] == '-' ? "unknown option" : "unexpected argument", argument);
    return Request::Refused;
}

Request ReadCommandLine(int argc, char* argv[]) {
    if (argc < 2) return Request::Play;
    const std::string_view argument = argv[1];
    if (argument == "--help") return Request::Help;
    if (argument == "--version") return Request::Version;
    // --mute plays: anything after it is refused like any other argument.
    if (argument == "--mute") return argc == 2 ? Request::PlayMuted : Refuse(argv[2]);
    return Refuse(argv[1]);
}

void PrintHelp() {
    std::printf(
        "Usage: zebrovanta [--help | --version | --mute]\n"
        "Zebrovanta, a video slot machine with Bulgarian foods and drinks, played with play\n"
        "money. Without options it opens the machine.\n"
        "\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and exit\n"
        "  --mute     start without sound (M or the speaker button turns it on)\n"
        "\n"
        "Keys (letters in Latin or Cyrillic):\n"
        "  Tab, Shift+Tab   move the focus among the buttons that act now, then to none\n"
        "  Return           press the focused button; with none focused, Start\n"
        "  Space            press the button just moved to by Tab or an arrow; else Start\n"
        "  Machine:   Space or Return Start (СТАРТ), Up/Down lines (ЛИНИИ +/-),\n"
        "             Right/Left stake per line (КАНАЛ +/-), D or Д Double (ДУБЪЛ),\n"
        "             F1 pay table (ТАБЛИЦА), F2 how to play (spoken), R or Р the last\n"
        "             result in full, 1 to 5 a reel's symbols (spoken), M or М sound on\n"
        "             or off, Escape no button focused\n"
        "  Pay table: Up/Down the items, Page Down the rules (ПРАВИЛА), Page Up the pays;\n"
        "             Escape closes it\n"
        "  Bottles:   1 to 5 pick a bottle; arrows move the focus\n"
        "  Glasses:   arrows move the focus, Space or Return opens the glass\n"
        "  Bonus win: Return, Space or Escape OK\n"
        "  Double-up: V or В vodka (ВОДКА), B or Б beer (БИРА), J or Ж joker (ЖОКЕР),\n"
        "             Escape, Z or З collect (ЗАПИС)\n");
}

bool CanReachX11() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// Qt aborts when it finds no window system; the player gets one plain line instead. An explicit
// QT_QPA_PLATFORM (offscreen, xcb, wayland, ...) is left to Qt.
bool ChooseWindowSystem() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // The double-up window wanders and every window reopens where it closed; Wayland lets no
    // program move its windows, so on a Wayland desktop with XWayland the game asks for X11.
    if (x11 && CanReachX11()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    if (wayland) return true;
    if (x11) {
        std::fprintf(stderr,
                     "Zebrovanta needs a graphical display, but cannot connect to DISPLAY '%s' "
                     "(WAYLAND_DISPLAY is empty).\n",
                     qgetenv("DISPLAY").constData());
    } else {
        std::fprintf(stderr,
                     "Zebrovanta needs a graphical display, but DISPLAY and WAYLAND_DISPLAY are "
                     "both empty.\n");
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Request request = ReadCommandLine(argc, argv);
    switch (request) {
        case Request::Help:
            PrintHelp();
            return 0;
        case Request::Version:
            std::printf("Zebrovanta %s\n", ZEBROVANTA_VERSION);
            return 0;
        case Request::Refused:
            return 2;
        case Request::Play:
        case Request::PlayMuted:
            break;
    }
    if (!ChooseWindowSystem()) return 1;

    // Qt sees the program's name only: there is nothing else on the command line.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    zebrovanta::ConnectToScreenReaders();
    QApplication::setApplicationName("Zebrovanta");
    QApplication::setApplicationVersion(ZEBROVANTA_VERSION);
    // Ties the windows to the menu entry, so the desktop shows its name and icon for them.
    QGuiApplication::setDesktopFileName(ZEBROVANTA_APP_ID);
    zebrovanta::RegisterGameFont();
    QApplication::setWindowIcon(
        QIcon(zebrovanta::Artwork("main/cherries", app.devicePixelRatio())));
    zebrovanta::Program program;
    program.Sounds.SetMuted(request == Request::PlayMuted);
    program.Sounds.OpenAfterFirstFrame();
    program.Form1.show();
    return QApplication::exec();
}
