// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the start-up steps in order, then the message loop.
#pragma once

#include <QStringList>
#include <memory>

namespace creaseby {

class CCreaseby4Doc;
class CMainFrame;
class QtFileTrouble;
class RecoveryFile;
class SessionSignals;

class CCreaseby4App {
public:
    CCreaseby4App();
    ~CCreaseby4App();

    // The start-up steps; false when the program is to end at once (the terms were not accepted).
    // arguments are the command line after the program's name: at most the path of a file to open.
    bool InitInstance(const QStringList& arguments);

    // InitInstance, then the message loop, then ExitInstance; the program's exit status.
    int Run(const QStringList& arguments);
    // After the message loop: the records book written (its troubles asked about over the window), and the
    // recovery file removed unless the session was ended from outside.
    void ExitInstance();

    // SIGTERM or SIGHUP: the program ends as Exit ends it, asking nothing, with the recovery file kept.
    void EndSession();
    bool EndedFromOutside() const { return endedFromOutside_; }
    // Whether Run has gone on from the start-up steps to the message loop.
    bool InMessageLoop() const { return inMessageLoop_; }

    CMainFrame* MainFrame() const { return frame_.get(); }
    CCreaseby4Doc* Document() const { return doc_.get(); }

private:
    // After the terms: a recovery file left by a session that did not end normally is offered.
    void OfferRecovery();

    // The answerer for records that cannot be written outlives the document, which writes them as it goes.
    std::unique_ptr<QtFileTrouble> trouble_;
    std::unique_ptr<RecoveryFile> recovery_;
    std::unique_ptr<SessionSignals> signals_;
    bool endedFromOutside_ = false;
    bool inMessageLoop_ = false;
    // Declared before the frame, so the window (and with it the view) goes first and the document last,
    // writing its records file as it goes.
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

// Names the application and its settings key: organisation "Tellbridge", application "creaseby4".
void SetApplicationIdentity();

}  // namespace creaseby
