#include "app/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace creaseby {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("creaseby4 Help");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_);
    if (QFile::exists(":/help/index.html")) {
        browser_->setSource(QUrl("qrc:/help/index.html"));
    } else {
        browser_->setPlainText("The help page is not part of this build of creaseby.");
    }
    resize(640, 720);
}

}  // namespace creaseby
