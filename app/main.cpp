// Program entry: the application, its title and icon, the six windows, the event loop. Closing
// the main window ends the run; nothing is saved.
#include <QApplication>

#include "app/Artwork.h"
#include "app/Program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zebrovanta");
    zebrovanta::RegisterGameFont();
    QApplication::setWindowIcon(
        QIcon(zebrovanta::Artwork("main/cherries", app.devicePixelRatio())));
    zebrovanta::Program program;
    program.Form1.show();
    return QApplication::exec();
}
