// The program's own help page (:/help/index.html) in a window of the program.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace creaseby {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace creaseby
