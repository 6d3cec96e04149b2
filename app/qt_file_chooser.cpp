// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_file_chooser.h"

#include <QFileDialog>

namespace creaseby {
namespace {

std::optional<std::string> RunDialog(QWidget* parent, bool save, const std::string& title,
                                     const FileFilter& filter, const std::string& defaultExt) {
    QFileDialog dialog(parent, QString::fromStdString(title));
    dialog.setNameFilter(QString::fromStdString(filter.Name));
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> QtFileChooser::Open(const std::string& title, const FileFilter& filter,
                                               const std::string& defaultExt) {
    return RunDialog(parent_, false, title, filter, defaultExt);
}

std::optional<std::string> QtFileChooser::Save(const std::string& title, const FileFilter& filter,
                                               const std::string& defaultExt) {
    return RunDialog(parent_, true, title, filter, defaultExt);
}

}  // namespace creaseby
