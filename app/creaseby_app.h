// The application object: the start-up steps in order, then the message loop.
#pragma once

#include <QStringList>
#include <memory>

namespace creaseby {

class CCreaseby4Doc;
class CMainFrame;

class CCreaseby4App {
public:
    CCreaseby4App();
    ~CCreaseby4App();

    // The start-up steps; false when the program is to end at once (the terms were not accepted).
    // arguments are the command line after the program's name: at most the path of a file to open.
    bool InitInstance(const QStringList& arguments);

    // InitInstance, then the message loop; the program's exit status.
    int Run(const QStringList& arguments);

    CMainFrame* MainFrame() const { return frame_.get(); }
    CCreaseby4Doc* Document() const { return doc_.get(); }

private:
    // Declared before the frame, so the window (and with it the view) goes first and the document last,
    // writing its records file as it goes.
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

// Names the application and its settings key: organisation "Tellbridge", application "creaseby4".
void SetApplicationIdentity();

}  // namespace creaseby
