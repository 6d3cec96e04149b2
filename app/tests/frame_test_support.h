// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the desktop program's tests: scratch copies of the bundled data, and a hand for the
// message boxes the real window shows.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace creaseby::testing {

// A copy of a file of data/ in the scratch folder, so the records file written beside it stays there.
inline std::string ScratchCopy(const QTemporaryDir& scratch, const QString& name) {
    QString copy = scratch.filePath(name);
    QFile::remove(copy);
    QFile::copy(QString(CREASEBY_SOURCE_DIR) + "/data/" + name, copy);
    return copy.toStdString();
}

// Runs a creaseby-cli script with the seed; its standard output.
inline std::string RunCli(const QString& script, int seed) {
    QProcess cli;
    cli.start(CREASEBY_CLI, {"--seed", QString::number(seed), "-"});
    cli.write(script.toUtf8());
    cli.closeWriteChannel();
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput().toStdString();
}

// What a box looked like when it was answered.
struct SeenBox {
    QString Caption, Text;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon BoxIcon = QMessageBox::NoIcon;
    bool Seen = false;
};

// The title as the window shows it: [*] is the mark of unsaved play while the window is modified.
inline QString ShownTitle(const QWidget& window) {
    QString title = window.windowTitle();
    title.replace("[*]", window.isWindowModified() ? "*" : "");
    return title;
}

// Makes the window the active one, so that its keys reach it.
inline void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Watches every widget that shows until take accepts one. An event filter sees each show as it happens, so
// a dialog that comes and goes in a moment (a progress dialog whose work was short) is never missed, as it
// can be by a timer that looks for the open dialog now and then.
class NextShown : public QObject {
public:
    explicit NextShown(std::function<bool(QWidget&)> take) : take_(std::move(take)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Show && watched->isWidgetType() &&
            take_(*static_cast<QWidget*>(watched))) {
            done_ = true;
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<bool(QWidget&)> take_;
    bool done_ = false;
};

// Runs an action when an event posted to it arrives, then goes: an action can then be posted ahead of the
// events already waiting, as a queued call cannot.
class PostedAction : public QObject {
public:
    explicit PostedAction(std::function<void()> action) : action_(std::move(action)) {}
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        deleteLater();
        std::function<void()> action = std::move(action_);
        action();
        return true;
    }

private:
    std::function<void()> action_;
};

// Runs action once the next modal window of type T is open, with that widget: noted as it shows, and run
// first thing in the loop that keeps it open (its exec), ahead of any event already posted, such as the
// end of the work a progress dialog waits on.
template <typename T>
void OnNextModal(std::function<void(T&)> action) {
    new NextShown([action](QWidget& shown) {
        auto* widget = qobject_cast<T*>(&shown);
        if (widget == nullptr || !widget->isWindow() || !widget->isModal()) return false;
        QPointer<T> guard(widget);
        (new PostedAction([guard, action] {
            if (guard && guard->isVisible()) action(*guard);
        }))->Post();
        return true;
    });
}

// Presses Alt and the letter on a box, as the keyboard does; a box the key did not answer (it never became
// the active window) fails the test and is answered by the button that key names, so nothing waits.
inline void PressAccessKey(QMessageBox& box, Qt::Key letter) {
    box.activateWindow();
    if (QTest::qWaitForWindowActive(&box, 2000)) {
        QTest::keyClick(&box, letter, Qt::AltModifier);
        // A button pressed by its key clicks a moment later, as it shows itself pressed.
        if (QTest::qWaitFor([&box] { return !box.isVisible(); }, 2000)) return;
    }
    ADD_FAILURE() << "Alt+" << QKeySequence(letter).toString().toStdString() << " did not answer the box";
    for (QAbstractButton* b : box.buttons()) {
        if (QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | letter)) {
            b->click();
            return;
        }
    }
    box.buttons().first()->click();
}

// Presses the button on the next message box that opens, and notes the box; a key instead of a button
// when key is set (Escape).
inline void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton button, int key = 0) {
    OnNextModal<QMessageBox>([&seen, button, key](QMessageBox& box) {
        seen = {box.windowTitle(), box.text(), box.standardButtons(), box.icon(), true};
        if (key != 0) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&box, &press);
        } else {
            box.button(button)->click();
        }
    });
}

}  // namespace creaseby::testing
