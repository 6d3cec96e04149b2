// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_file_trouble.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "app/dialogs/keyed_box.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

QString Caption() {
    return QString::fromLatin1(kAppTitle);
}

}  // namespace

RecordsWriteChoice QtFileTrouble::RecordsNotWritten(const std::string& path, const std::string& reason) {
    QMessageBox box(QMessageBox::Warning, Caption(),
                    tr("The records file %1 could not be written: %2.").arg(Native(path), Native(reason)),
                    QMessageBox::NoButton, parent_);
    box.setInformativeText(tr("The records of this session are lost unless they are written."));
    QPushButton* retry = box.addButton(tr("&Retry"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(tr("&Save Records As..."), QMessageBox::ActionRole);
    box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    if (box.clickedButton() == retry) return RecordsWriteChoice::Retry;
    if (box.clickedButton() == saveAs) return RecordsWriteChoice::SaveAs;
    // Discard, or no button at all: the program is being ended from outside, and asking again would find
    // every box closed at once.
    return RecordsWriteChoice::Discard;
}

std::optional<std::string> QtFileTrouble::ChooseRecordsPath(const std::string& suggested) {
    QFileDialog dialog(parent_, tr("Save Records As"), Native(suggested));
    dialog.setNameFilter(tr("Records Files (*.rec)"));
    dialog.setDefaultSuffix("rec");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!suggested.empty()) dialog.selectFile(Native(suggested));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void QtFileTrouble::RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) {
    QSettings settings;
    QStringList told = settings.value(kRecordsKeptElsewhereKey).toStringList();
    if (told.contains(Native(dataPath))) return;
    TellKeyed(parent_, QMessageBox::Information, Caption(),
              tr("The folder of %1 cannot be written, so its records are kept in %2.")
                  .arg(Native(dataPath), Native(recordsPath)));
    told.append(Native(dataPath));
    settings.setValue(kRecordsKeptElsewhereKey, told);
}

void QtFileTrouble::RecordsLockedByOther(const std::string& recordsPath) {
    TellKeyed(parent_, QMessageBox::Warning, Caption(),
              tr("Another Creaseby session is using the records file %1. Its records will not be "
                 "replaced without asking when this session ends.")
                  .arg(Native(recordsPath)));
}

bool QtFileTrouble::ReplaceOtherSessionsRecords(const std::string& recordsPath) {
    return AskKeyed(parent_, QMessageBox::Warning, Caption(),
                    tr("Another Creaseby session is using the records file %1. Replace its records with this "
                       "session's?")
                        .arg(Native(recordsPath)),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace creaseby
