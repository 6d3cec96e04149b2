// creaseby: the desktop program. Until the main window lands, it says so.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "creaseby4", "The desktop program is being built.");
    return 0;
}
