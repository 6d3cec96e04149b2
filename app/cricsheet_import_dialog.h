// SPDX-License-Identifier: GPL-3.0-or-later
// The form of File > Import from Cricsheet...: which match files, where the player data goes, and the
// choices of the conversion. It hands back the words of the conversion, as the command line takes them.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace creaseby {

class CricsheetImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit CricsheetImportDialog(QWidget* parent = nullptr);

    // The conversion the fields describe: SOURCE... out=FILE.txt form=... and so on.
    std::vector<std::string> Words() const;

    void AddSource(const QString& path);
    QListWidget* Sources() const { return sources_; }
    QLineEdit* Output() const { return output_; }
    QComboBox* Form() const { return form_; }
    QLineEdit* From() const { return from_; }
    QLineEdit* To() const { return to_; }
    QLineEdit* Teams() const { return teams_; }
    QComboBox* Gender() const { return gender_; }
    QLineEdit* Styles() const { return styles_; }
    QLineEdit* Keepers() const { return keepers_; }

    // OK is taken only when the words make a conversion; otherwise the message says why and the form stays.
    void accept() override;

    // A refusal of the conversion in the form's own words.
    static QString FormWording(const std::string& why);

private:
    void AddFiles();
    void AddFolder();
    void BrowseOutput();
    QLineEdit* ListField(const QString& caption);
    // The fields as the last import from the form left them (settings), and kept for the next.
    void Restore();
    void Remember() const;

    QListWidget* sources_ = nullptr;
    QLineEdit* output_ = nullptr;
    QComboBox* form_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* teams_ = nullptr;
    QComboBox* gender_ = nullptr;
    QLineEdit* styles_ = nullptr;
    QLineEdit* keepers_ = nullptr;
};

}  // namespace creaseby
