// SPDX-License-Identifier: GPL-3.0-or-later
// Answers message boxes that open one after another, each with its own action, noting what each box looked
// like: for questions that follow one another (unsaved play, then the exit prompt).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace creaseby::testing {

struct BoxSeen {
    QString Caption, Text, Informative, Detailed;
    QStringList Buttons;  // as shown, access keys removed, sorted; "Show Details..." left out
    QString Default;
    QMessageBox::Icon BoxIcon = QMessageBox::NoIcon;
};

class BoxAnswers {
public:
    using Action = std::function<void(QMessageBox&)>;

    // Presses the button shown with this text ("Discard", "Retry"); access keys are ignored.
    static Action Press(const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons()) {
                if (QString(b->text()).remove('&') == text) {
                    b->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << text.toStdString();
            box.buttons().first()->click();
        };
    }
    static Action Key(int key) {
        return [key](QMessageBox& box) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&box, &press);
        };
    }

    explicit BoxAnswers(std::vector<Action> actions) : actions_(actions.begin(), actions.end()) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    BoxAnswers(std::initializer_list<QString> presses) {
        for (const QString& text : presses) actions_.push_back(Press(text));
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<BoxSeen>& Seen() const { return seen_; }
    bool Done() const { return actions_.empty(); }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool() || actions_.empty()) return;
        box->setProperty("answered", true);
        BoxSeen seen{box->windowTitle(), box->text(), box->informativeText(), box->detailedText(), {}, {},
                     box->icon()};
        for (QAbstractButton* b : box->buttons()) {
            if (box->buttonRole(b) == QMessageBox::ActionRole && b->text().contains("Details")) continue;
            seen.Buttons << QString(b->text()).remove('&');
        }
        seen.Buttons.sort();
        if (QPushButton* d = box->defaultButton()) seen.Default = QString(d->text()).remove('&');
        seen_.push_back(seen);
        Action next = actions_.front();
        actions_.pop_front();
        next(*box);
    }

    std::deque<Action> actions_;
    std::vector<BoxSeen> seen_;
    QTimer timer_;
};

}  // namespace creaseby::testing
