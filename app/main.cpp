// creaseby [FILE]: the desktop program.
#include <QApplication>

#include "app/creaseby_app.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    creaseby::CCreaseby4App app;
    return app.Run(QApplication::arguments().mid(1));
}
