// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a form's widgets by object name, for the dialog tests.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace creaseby::testing {

// The named child of a form; a form that lacks it fails the test that asked.
template <typename T>
T& Child(const QWidget& form, const char* name) {
    T* child = form.findChild<T*>(name);
    if (!child) throw std::runtime_error(std::string("no widget named ") + name);
    return *child;
}

// A control's text as it reads on the screen: without the marks of its access key.
inline QString Shown(const QString& text) {
    return QString(text).remove('&');
}

// Every fixed text of the form, in the order the form made them, as they read.
inline QStringList LabelTexts(const QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) texts << Shown(label->text());
    return texts;
}

// Closes the form as a user who changed their mind: with its Cancel button, or with Escape.
inline void CancelForm(QDialog& form, bool escape) {
    if (escape)
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        Child<QPushButton>(form, "cancelButton").click();
}

}  // namespace creaseby::testing
