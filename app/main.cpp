// Program entry. The machine window comes next; until then an empty window of its size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Zebrovanta");
    QWidget window;
    window.setWindowTitle("Zebrovanta");
    window.setFixedSize(785, 650);
    window.setStyleSheet("background: #A6CAF0");
    window.show();
    return QApplication::exec();
}
