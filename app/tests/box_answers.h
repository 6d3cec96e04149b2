// SPDX-License-Identifier: GPL-3.0-or-later
// Answers message boxes that open one after another, each with its own action, noting what each box looked
// like: for questions that follow one another (unsaved play, then the exit prompt).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <deque>
#include <functional>
#include <vector>

#include "app/tests/frame_test_support.h"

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

    explicit BoxAnswers(std::vector<Action> actions)
        : actions_(actions.begin(), actions.end()), shows_([this](QMessageBox& box) { Shown(box); }) {}
    BoxAnswers(std::initializer_list<QString> presses) : shows_([this](QMessageBox& box) { Shown(box); }) {
        for (const QString& text : presses) actions_.push_back(Press(text));
    }

    const std::vector<BoxSeen>& Seen() const { return seen_; }
    bool Done() const { return actions_.empty(); }

private:
    // Notes every message box as it shows, by an event filter: a box that comes and goes in a moment is
    // never missed, as it can be by a timer that looks for the open box now and then.
    class ShowFilter : public QObject {
    public:
        explicit ShowFilter(std::function<void(QMessageBox&)> shown) : shown_(std::move(shown)) {
            qApp->installEventFilter(this);
        }
        ~ShowFilter() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                if (auto* box = qobject_cast<QMessageBox*>(watched)) shown_(*box);
            return false;
        }

    private:
        std::function<void(QMessageBox&)> shown_;
    };

    // The box is answered first thing in the loop that keeps it open (its exec).
    void Shown(QMessageBox& shown) {
        QPointer<QMessageBox> guard(&shown);
        (new PostedAction([this, guard] {
            if (guard && guard->isVisible()) Answer(*guard);
        }))->Post();
    }

    void Answer(QMessageBox& shown) {
        QMessageBox* box = &shown;
        if (box->property("answered").toBool() || actions_.empty()) return;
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
    ShowFilter shows_;
};

}  // namespace creaseby::testing
