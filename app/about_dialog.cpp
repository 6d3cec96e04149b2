// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include "app/dialogs/dialog_units.h"

namespace creaseby {

// Lays out the picture, the texts and an Ok button in one grid, then sizes the dialog last,
// because the size depends on what the finished layout asks for.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Creaseby 4"));
    auto* layout = new QGridLayout(this);

    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setFixedSize(128, 125);
    picture->setPixmap(QPixmap(":/about.png"));
    picture->setAccessibleName(tr("Creaseby"));
    // The picture takes column 0 of all three rows; the version, the lines and the button stack
    // beside it.
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);

    layout->addWidget(new QLabel(tr("Creaseby version 4.2"), this), 0, 1);
    auto* lines = new QLabel(tr("Written by the Creaseby developers.\n"
                                "Creaseby is free software under the GNU GPL, version 3 or later.\n"
                                "For team updates, write your own player data file:\n"
                                "Help Topics describes the format."),
                             this);
    lines->setObjectName("lines");
    layout->addWidget(lines, 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 2, 1, Qt::AlignRight | Qt::AlignBottom);

    DialogUnits units(font());
    // Each side takes the larger value on its own: 400 by 200 pixels against a hint of 420 by 180
    // gives 420 by 200, so longer translated texts still get their room.
    resize(QSize(units.X(238), units.Y(110)).expandedTo(sizeHint()));
}

}  // namespace creaseby
