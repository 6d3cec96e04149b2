// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader speaks with a control: the labels it is labelled by. Qt relates a control to a
// label whose buddy it is and to the titled group box it lies in; these give that relation to controls
// the forms lay out without a label of their own, keeping every control where the form puts it.
#pragma once

class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace creaseby {

// Makes control a child of the group box it is drawn in, at the same place on the form.
void MoveIntoGroup(QGroupBox& group, QWidget& control);

// A label that is not shown, with control as its buddy: the words a column heading and a row number give
// the eye, for the ear.
QLabel* AddUnshownLabel(QWidget& control, const QString& text);

}  // namespace creaseby
