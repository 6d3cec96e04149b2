// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked before Exit, Open or Import would leave play that was never saved: Save (as a new
// file), Discard or Cancel. The command-line shell asks none of it; the scripted sessions answer it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace creaseby {

enum class UnsavedChoice { Save, Discard, Cancel };

class UnsavedWorkAsker {
public:
    virtual ~UnsavedWorkAsker() = default;
    virtual UnsavedChoice Ask() = 0;
};

// The question's words, caption and buttons as the desktop program shows them.
struct UnsavedWorkText {
    Q_DECLARE_TR_FUNCTIONS(UnsavedWorkText)
public:
    static QString Text();
    static QString Caption();
};

class QtUnsavedWorkAsker : public UnsavedWorkAsker {
public:
    explicit QtUnsavedWorkAsker(QWidget* parent) : parent_(parent) {}
    // Save is the default button; Escape and the window's close are Cancel.
    UnsavedChoice Ask() override;

private:
    QWidget* parent_;
};

// Answers from a queue; with the queue empty, Discard, so that a script goes on as creaseby-cli would.
class ScriptedUnsavedWorkAsker : public UnsavedWorkAsker {
public:
    UnsavedChoice Ask() override;
    void Queue(UnsavedChoice choice) { answers_.push_back(choice); }
    int Asked() const { return asked_; }

private:
    std::deque<UnsavedChoice> answers_;
    int asked_ = 0;
};

}  // namespace creaseby
