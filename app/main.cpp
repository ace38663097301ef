// Program entry: the command line, the window system, the application, its title and icon, the
// six windows, the event loop. Closing the main window ends the run; nothing is saved.
#include <QApplication>

#include <cstdio>
#include <string_view>

#include "app/Program.h"
#include "app/WindowSystemChoice.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace {

enum class Request { Play, Help, Version, Refused };

// How the game starts to sound: --mute silences everything, --no-music the music alone.
struct SoundOptions {
    bool Mute = false;
    bool NoMusic = false;
};

// The game takes --help, --version, --mute and --no-music and nothing else. Qt's own options
// (-platform, -style, -reverse, ...) are refused like any other, so nothing on the command line
// changes the game; the window system is chosen with QT_QPA_PLATFORM instead. --help and
// --version answer when they come first, whatever follows.
Request Refuse(const char* argument) {
    std::fprintf(stderr,
                 "zebrovanta: %s '%s'\n"
                 "Try 'zebrovanta --help' for more information.\n",
                 argument[0] == '-' ? "unknown option" : "unexpected argument", argument);
    return Request::Refused;
}

Request ReadCommandLine(int argc, char* argv[], SoundOptions& sound) {
    if (argc < 2) return Request::Play;
    const std::string_view argument = argv[1];
    if (argument == "--help") return Request::Help;
    if (argument == "--version") return Request::Version;
    // --mute and --no-music play, in either order, each once; anything else is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--mute" && !sound.Mute)
            sound.Mute = true;
        else if (option == "--no-music" && !sound.NoMusic)
            sound.NoMusic = true;
        else
            return Refuse(argv[i]);
    }
    return Request::Play;
}

// --reality-check MINUTES (1 to 1440) may come first; what follows it is read as a command line
// of its own. Returns false, having said why, when the minutes are missing or not such a number.
bool TakeRealityCheck(int& argc, char**& argv, int& minutes) {
    if (argc < 2 || std::string_view(argv[1]) != "--reality-check") return true;
    const std::string_view value = argc > 2 ? argv[2] : "";
    int read = 0;
    bool digits = !value.empty() && value.size() <= 4;
    for (char c : value) {
        digits = digits && c >= '0' && c <= '9';
        read = read * 10 + (c - '0');
    }
    if (!digits || read < 1 || read > 1440) {
        std::fprintf(stderr,
                     "zebrovanta: --reality-check needs the minutes between checks, 1 to 1440\n"
                     "Try 'zebrovanta --help' for more information.\n");
        return false;
    }
    minutes = read;
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
    return true;
}

void PrintHelp() {
    std::printf(
        "Usage: zebrovanta [--help | --version | [--reality-check MINUTES] [--mute] [--no-music]]\n"
        "Zebrovanta, a video slot machine with Bulgarian foods and drinks, played with play\n"
        "money. Without options it opens the machine.\n"
        "\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and exit\n"
        "  --mute     start without sound (M or the speaker button turns it on)\n"
        "  --no-music start without music (N or the note button turns it on)\n"
        "  --reality-check MINUTES\n"
        "             at the first game boundary after every MINUTES (1 to 1440), show the time\n"
        "             played, games, total staked, total won and the net position\n"
        "\n"
        "Keys (letters in Latin or Cyrillic):\n"
        "  Tab, Shift+Tab   move the focus among the buttons that act now, then to none\n"
        "  Return           press the focused button; with none focused, Start\n"
        "  Space            press the button just moved to by Tab or an arrow; else Start\n"
        "  Machine:   Space or Return Start (СТАРТ), Up/Down lines (ЛИНИИ +/-),\n"
        "             Right/Left stake per line (КАНАЛ +/-), D or Д Double (ДУБЪЛ),\n"
        "             F1 pay table (ТАБЛИЦА), F2 how to play (spoken), R or Р the last\n"
        "             result in full, 1 to 5 a reel's symbols (spoken), M or М sound on\n"
        "             or off, N or Н music on or off, H or Х the recall (ИСТОРИЯ), S or С\n"
        "             the session's net position and time, Escape no button focused\n"
        "  Recall:    Left/Page Down older game, Right/Page Up newer game, Up/Down its steps,\n"
        "             F1 pay table, Escape closes it\n"
        "  Pay table: Up/Down the items, Page Down the rules (ПРАВИЛА), Page Up the pays;\n"
        "             Escape closes it\n"
        "  Bottles:   1 to 5 pick a bottle; arrows move the focus\n"
        "  Glasses:   arrows move the focus, Space or Return opens the glass\n"
        "  Bonus win: Return, Space or Escape OK\n"
        "  Double-up: V or В vodka (ВОДКА), B or Б beer (БИРА), J or Ж joker (ЖОКЕР),\n"
        "             Escape, Z or З collect (ЗАПИС)\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    int realityMinutes = 0;
    if (!TakeRealityCheck(argc, argv, realityMinutes)) return 2;
    SoundOptions sound;
    const Request request = ReadCommandLine(argc, argv, sound);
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
            break;
    }
    // Qt aborts when its platform's plugin is missing or its display does not answer.
    const zebrovanta::WindowSystemChoice windowSystem =
        zebrovanta::ChooseWindowSystem(zebrovanta::PlatformInstalled);
    if (!windowSystem.Notice.isEmpty())
        std::fprintf(stderr, "%s\n", windowSystem.Notice.toLocal8Bit().constData());
    if (!windowSystem.Starts) return 1;
    if (!windowSystem.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowSystem.Platform.toLocal8Bit());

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
    program.Sounds.SetMuted(sound.Mute);
    program.Sounds.SetMusicOn(!sound.NoMusic);
    if (realityMinutes > 0) program.Form1.Reality = zebrovanta::RealityCheckEvery(realityMinutes);
    program.Sounds.OpenAfterFirstFrame();
    program.Form1.show();
    return QApplication::exec();
}
