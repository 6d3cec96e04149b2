// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/dialogs/keyed_box.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

// A save dialog that refuses a file before asking whether to replace it, and stays open for another name.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, const QString& title, const QtFileChooser::SaveRefusal& refusal)
        : QFileDialog(parent, title), refusal_(refusal) {}

    // True, with the reason shown over the dialog, when the file may not be chosen.
    bool Refused(const QString& path) {
        if (!refusal_ || path.isEmpty()) return false;
        const std::string why = refusal_(path.toStdString());
        if (why.empty()) return false;
        TellKeyed(this, QMessageBox::Warning, QString::fromLatin1(kAppTitle), QString::fromStdString(why));
        return true;
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty() && Refused(files.first())) return;
        QFileDialog::accept();
    }

private:
    const QtFileChooser::SaveRefusal& refusal_;
};

std::optional<std::string> RunDialog(QWidget* parent, bool save, const std::string& title,
                                     const FileFilter& filter, const std::string& defaultExt,
                                     const QtFileChooser::SaveRefusal& refusal) {
    CheckedFileDialog dialog(parent, QString::fromStdString(title), refusal);
    dialog.setNameFilter(QString::fromStdString(filter.Name));
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    while (true) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        // A dialog of the desktop's own, which does not call accept(), is checked once it has closed and
        // opened again in the same folder.
        if (save && dialog.Refused(chosen)) {
            dialog.setDirectory(QFileInfo(chosen).absolutePath());
            continue;
        }
        return chosen.toStdString();
    }
}

}  // namespace

std::optional<std::string> QtFileChooser::Open(const std::string& title, const FileFilter& filter,
                                               const std::string& defaultExt) {
    return RunDialog(parent_, false, title, filter, defaultExt, {});
}

std::optional<std::string> QtFileChooser::Save(const std::string& title, const FileFilter& filter,
                                               const std::string& defaultExt) {
    return RunDialog(parent_, true, title, filter, defaultExt, refusal_);
}

}  // namespace creaseby
