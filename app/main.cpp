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

void PrintHelp() {
    std::printf(
        "Usage: zebrovanta [--help | --version | [--mute] [--no-music]]\n"
        "Zebrovanta, a video slot machine with Bulgarian foods and drinks, played with play\n"
        "money. Without options it opens the machine.\n"
        "\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and exit\n"
        "  --mute     start without sound (M or the speaker button turns it on)\n"
        "  --no-music start without music (N or the note button turns it on)\n"
        "\n"
        "Keys (letters in Latin or Cyrillic):\n"
        "  Tab, Shift+Tab   move the focus among the buttons that act now\n"
        "  Space, Return    press the focused button; with none focused, Start\n"
        "  Machine:   Space or Return Start (СТАРТ), Up/Down lines (ЛИНИИ +/-),\n"
        "             Right/Left stake per line (КАНАЛ +/-), D or Д Double (ДУБЪЛ),\n"
        "             F1 pay table (ТАБЛИЦА), R or Р the last result in full,\n"
        "             M or М sound on or off, N or Н music on or off,\n"
        "             Escape no button focused\n"
        "  Pay table: Page Down, Page Up the rules (ПРАВИЛА) and back; Escape closes it\n"
        "  Bottles:   1 to 5 pick a bottle; arrows move the focus\n"
        "  Glasses:   arrows move the focus, Space or Return opens the glass\n"
        "  Bonus win: Return, Space or Escape OK\n"
        "  Double-up: V or В vodka (ВОДКА), B or Б beer (БИРА), J or Ж joker (ЖОКЕР),\n"
        "             Escape, Z or З collect (ЗАПИС)\n");
}

}  // namespace

int main(int argc, char* argv[]) {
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
    program.Sounds.OpenAfterFirstFrame();
    program.Form1.show();
    return QApplication::exec();
}
