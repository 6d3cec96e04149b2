// Finding a form's widgets by object name, for the dialog tests.
#pragma once

#include <QLabel>
#include <QStringList>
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

// Every fixed text of the form, in the order the form made them.
inline QStringList LabelTexts(const QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace creaseby::testing
