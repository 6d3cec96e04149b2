// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terms_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_units.h"

namespace creaseby {

const char kTermsText[] = QT_TRANSLATE_NOOP(
    "creaseby::CTermsDlg",
    "Creaseby 4.2 is free software: you can redistribute it and/or modify it under the terms of the GNU "
    "General Public License as published by the Free Software Foundation, either version 3 of the License, "
    "or (at your option) any later version.\n\n"
    "Creaseby is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
    "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public "
    "License for more details. You should have received a copy of the GNU General Public License along with "
    "Creaseby; if not, see <https://www.gnu.org/licenses/>.\n\n"
    "The teams and players of the sample data are fictional. Matches are played by chance from the "
    "figures given to the program: their results are not predictions of any real match.");

CTermsDlg::CTermsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Welcome to Creaseby 4.2"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Creaseby 4.2 &Terms and Conditions"), this);
    layout->addWidget(heading);

    auto* terms = new QPlainTextEdit(this);
    terms->setObjectName("terms");
    heading->setBuddy(terms);
    terms->setReadOnly(true);
    terms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    terms->setPlainText(tr(kTermsText));
    layout->addWidget(terms, 1);

    auto* prompt = new QLabel(
        tr("&Click on the accept button to agree to the terms and conditions and launch Creaseby 4."), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* accept = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
    prompt->setBuddy(accept);
    accept->setObjectName("accept");
    accept->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    DialogUnits units(font());
    resize(QSize(units.X(189), units.Y(162)).expandedTo(sizeHint()));
}

}  // namespace creaseby
