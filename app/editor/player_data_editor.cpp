// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window built: actions, menus, the form, the teams, the players table and the problem list,
// and the whole shown again from the draft after every edit.
#include "app/editor/player_data_editor.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "app/editor/cell_delegate.h"
#include "app/editor/draft_command.h"
#include "app/editor/players_table_model.h"
#include "document/player_data_check.h"
#include "tables/player_data.h"

namespace creaseby {
namespace {

// Item data of the problem list: where the problem stands.
constexpr int kTeamRole = Qt::UserRole;
constexpr int kPlayerRole = Qt::UserRole + 1;
constexpr int kColumnRole = Qt::UserRole + 2;

QAction* MakeAction(QObject* parent, const QString& text, const QString& name,
                    const QKeySequence& keys = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    if (!keys.isEmpty()) action->setShortcut(keys);
    return action;
}

QToolButton* ButtonFor(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAccessibleName(action->text().remove('&'));
    return button;
}

}  // namespace

PlayerDataEditor::PlayerDataEditor(QWidget* parent) : QMainWindow(parent) {
    setObjectName("playerDataEditor");
    undo_ = new QUndoStack(this);
    draft_ = NewDraft();
    check_ = CheckDraft(draft_);
    players_ = new PlayersTableModel(draft_, check_, this);
    CreateActions();
    CreateMenus();
    CreateWidgets();
    ConnectWidgets();
    resize(1440, 760);
    Refresh();
}

PlayerDataEditor::~PlayerDataEditor() {
    // The commands call back into the window: they go before it does. The table lets go of its model, which
    // reads the draft, before the draft goes and the closing window's table asks for its sizes again.
    undo_->clear();
    table_->setModel(nullptr);
}

void PlayerDataEditor::SetImporter(Importer importer) {
    importer_ = std::move(importer);
    RefreshActions();
}

void PlayerDataEditor::CreateActions() {
    act_.New = MakeAction(this, tr("&New"), "newFile", QKeySequence::New);
    act_.Open = MakeAction(this, tr("&Open..."), "openFile", QKeySequence::Open);
    act_.Save = MakeAction(this, tr("&Save"), "saveFile", QKeySequence::Save);
    act_.SaveAs = MakeAction(this, tr("Save &As..."), "saveFileAs", QKeySequence::SaveAs);
    act_.Import = MakeAction(this, tr("&Import into Creaseby"), "importIntoProgram", QKeySequence("Ctrl+L"));
    act_.Import->setStatusTip(tr("Save the file and import it as the program's player data"));
    act_.ExportTeam = MakeAction(this, tr("&Export Team as CSV..."), "exportTeamCsv");
    act_.ExportAll = MakeAction(this, tr("Export All &Players as CSV..."), "exportAllCsv");
    act_.ImportTeam = MakeAction(this, tr("Read Team from &CSV..."), "importTeamCsv");
    act_.ImportAll = MakeAction(this, tr("Read All Teams from CS&V..."), "importAllCsv");
    act_.Close = MakeAction(this, tr("&Close"), "closeEditor", QKeySequence::Close);

    act_.Undo = undo_->createUndoAction(this, tr("&Undo"));
    act_.Undo->setShortcut(QKeySequence::Undo);
    act_.Undo->setObjectName("undo");
    act_.Redo = undo_->createRedoAction(this, tr("&Redo"));
    // The platform's redo key (Ctrl+Shift+Z here) and Ctrl+Y, which spreadsheet users press.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    act_.Redo->setShortcuts(redoKeys);
    act_.Redo->setObjectName("redo");
    act_.Copy = MakeAction(this, tr("&Copy Players"), "copyPlayers", QKeySequence::Copy);
    act_.Paste = MakeAction(this, tr("&Paste"), "paste", QKeySequence::Paste);
    // Copy and Paste are the table's: in the notes the keys copy and paste text.
    act_.Copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    act_.Paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    act_.AddTeam = MakeAction(this, tr("&Add Team"), "addTeam", QKeySequence("Ctrl+T"));
    act_.RenameTeam = MakeAction(this, tr("Re&name Team"), "renameTeam", QKeySequence("Ctrl+R"));
    act_.RemoveTeam = MakeAction(this, tr("&Remove Team"), "removeTeam");
    act_.TeamUp = MakeAction(this, tr("Move Team &Up"), "moveTeamUp", QKeySequence("Ctrl+Shift+Up"));
    act_.TeamDown = MakeAction(this, tr("Move Team &Down"), "moveTeamDown", QKeySequence("Ctrl+Shift+Down"));

    act_.AddPlayer = MakeAction(this, tr("&Add Player"), "addPlayer", QKeySequence("Ctrl+Return"));
    act_.DuplicatePlayer =
        MakeAction(this, tr("D&uplicate Player"), "duplicatePlayer", QKeySequence("Ctrl+D"));
    act_.RemovePlayer = MakeAction(this, tr("&Remove Player"), "removePlayer", QKeySequence("Ctrl+Del"));
    act_.PlayerUp = MakeAction(this, tr("Move Player &Up"), "movePlayerUp", QKeySequence("Alt+Up"));
    act_.PlayerDown = MakeAction(this, tr("Move Player &Down"), "movePlayerDown", QKeySequence("Alt+Down"));

    connect(act_.New, &QAction::triggered, this, [this] { NewFile(); });
    connect(act_.Open, &QAction::triggered, this, &PlayerDataEditor::ChooseAndOpen);
    connect(act_.Save, &QAction::triggered, this, [this] { Save(); });
    connect(act_.SaveAs, &QAction::triggered, this, &PlayerDataEditor::ChooseAndSaveAs);
    connect(act_.Import, &QAction::triggered, this, [this] { ImportIntoProgram(); });
    connect(act_.ExportTeam, &QAction::triggered, this, [this] { ChooseCsvExport(CurrentTeam()); });
    connect(act_.ExportAll, &QAction::triggered, this, [this] { ChooseCsvExport(-1); });
    connect(act_.ImportTeam, &QAction::triggered, this, [this] { ChooseCsvImport(CurrentTeam()); });
    connect(act_.ImportAll, &QAction::triggered, this, [this] { ChooseCsvImport(-1); });
    connect(act_.Close, &QAction::triggered, this, &QWidget::close);
    connect(act_.Copy, &QAction::triggered, this, [this] {
        QString text = CopySelectedPlayers();
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    });
    connect(act_.Paste, &QAction::triggered, this,
            [this] { PasteText(QGuiApplication::clipboard()->text()); });
    connect(act_.AddTeam, &QAction::triggered, this, &PlayerDataEditor::AddTeam);
    connect(act_.RenameTeam, &QAction::triggered, this, &PlayerDataEditor::RenameTeam);
    connect(act_.RemoveTeam, &QAction::triggered, this, &PlayerDataEditor::RemoveTeam);
    connect(act_.TeamUp, &QAction::triggered, this, [this] { MoveTeam(-1); });
    connect(act_.TeamDown, &QAction::triggered, this, [this] { MoveTeam(1); });
    connect(act_.AddPlayer, &QAction::triggered, this, &PlayerDataEditor::AddPlayer);
    connect(act_.DuplicatePlayer, &QAction::triggered, this, &PlayerDataEditor::DuplicatePlayers);
    connect(act_.RemovePlayer, &QAction::triggered, this, &PlayerDataEditor::RemovePlayers);
    connect(act_.PlayerUp, &QAction::triggered, this, [this] { MovePlayer(-1); });
    connect(act_.PlayerDown, &QAction::triggered, this, [this] { MovePlayer(1); });
    connect(undo_, &QUndoStack::cleanChanged, this, [this] { RefreshTitle(); });
}

void PlayerDataEditor::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({act_.New, act_.Open, act_.Save, act_.SaveAs});
    file->addSeparator();
    file->addAction(act_.Import);
    file->addSeparator();
    file->addActions({act_.ExportTeam, act_.ExportAll, act_.ImportTeam, act_.ImportAll});
    file->addSeparator();
    file->addAction(act_.Close);
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addActions({act_.Undo, act_.Redo});
    editMenu->addSeparator();
    editMenu->addActions({act_.Copy, act_.Paste});
    QMenu* team = menuBar()->addMenu(tr("&Team"));
    team->addActions({act_.AddTeam, act_.RenameTeam, act_.RemoveTeam, act_.TeamUp, act_.TeamDown});
    QMenu* player = menuBar()->addMenu(tr("&Player"));
    player->addActions(
        {act_.AddPlayer, act_.DuplicatePlayer, act_.RemovePlayer, act_.PlayerUp, act_.PlayerDown});
}

void PlayerDataEditor::CreateWidgets() {
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);

    auto* top = new QFormLayout;
    form_ = new QComboBox(central);
    form_->setObjectName("formBox");
    for (int32_t f : {OneDay, FirstClass, TestMatch}) form_->addItem(tr(MatchTypeName(f)), f);
    auto* formLabel = new QLabel(tr("F&orm of cricket:"), central);
    formLabel->setBuddy(form_);
    top->addRow(formLabel, form_);
    notes_ = new QPlainTextEdit(central);
    notes_->setObjectName("notesEdit");
    notes_->setUndoRedoEnabled(false);  // the editor's own undo takes the notes' edits
    notes_->setTabChangesFocus(true);
    notes_->setMaximumHeight(notes_->fontMetrics().lineSpacing() * 4 + 12);
    notes_->setToolTip(
        tr("Free text at the head of the file, before the data: anything but a \"$\", which "
           "starts the data."));
    auto* notesLabel = new QLabel(tr("&Notes:"), central);
    notesLabel->setBuddy(notes_);
    top->addRow(notesLabel, notes_);
    outer->addLayout(top);

    auto* split = new QSplitter(Qt::Horizontal, central);
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* teamsLabel = new QLabel(tr("Tea&ms:"), left);
    teams_ = new QListWidget(left);
    teams_->setObjectName("teamList");
    teams_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    teamsLabel->setBuddy(teams_);
    leftLayout->addWidget(teamsLabel);
    leftLayout->addWidget(teams_);
    auto* teamButtons = new QHBoxLayout;
    for (QAction* a : {act_.AddTeam, act_.RenameTeam, act_.RemoveTeam})
        teamButtons->addWidget(ButtonFor(a, left));
    leftLayout->addLayout(teamButtons);
    auto* teamMoves = new QHBoxLayout;
    for (QAction* a : {act_.TeamUp, act_.TeamDown}) teamMoves->addWidget(ButtonFor(a, left));
    leftLayout->addLayout(teamMoves);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    playersLabel_ = new QLabel(right);
    table_ = new QTableView(right);
    table_->setObjectName("playersTable");
    table_->setModel(players_);
    table_->setAccessibleName(tr("Players"));
    auto* delegate = new CellDelegate(
        [this](const QModelIndex& index, const QString& text) {
            return ProblemsIfTyped(index.row(), index.column(), text);
        },
        table_);
    table_->setItemDelegate(delegate);
    connect(delegate, &CellDelegate::TypedProblems, this, [this](const QString& problems) {
        if (problems.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(QString(problems).replace('\n', ' '));
    });
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setSectionsClickable(true);
    table_->addActions({act_.Copy, act_.Paste});
    playersLabel_->setBuddy(table_);
    rightLayout->addWidget(playersLabel_);
    rightLayout->addWidget(table_);
    auto* playerButtons = new QHBoxLayout;
    for (QAction* a :
         {act_.AddPlayer, act_.DuplicatePlayer, act_.RemovePlayer, act_.PlayerUp, act_.PlayerDown}) {
        playerButtons->addWidget(ButtonFor(a, right));
    }
    playerButtons->addStretch(1);
    rightLayout->addLayout(playerButtons);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);

    auto* lower = new QSplitter(Qt::Vertical, central);
    lower->addWidget(split);
    auto* bottom = new QWidget(lower);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    verdict_ = new QLabel(bottom);
    verdict_->setObjectName("verdictLabel");
    verdict_->setWordWrap(true);
    auto* problemsLabel = new QLabel(tr("Pro&blems (double-click or press Enter to go to one):"), bottom);
    problems_ = new QListWidget(bottom);
    problems_->setObjectName("problemList");
    problemsLabel->setBuddy(problems_);
    bottomLayout->addWidget(verdict_);
    bottomLayout->addWidget(problemsLabel);
    bottomLayout->addWidget(problems_);
    lower->addWidget(bottom);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 1);
    outer->addWidget(lower, 1);
    setCentralWidget(central);

    // The figures take the width of their headings; the name is as wide as 18 characters.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(PlayersTableModel::kNameColumn,
                                                     QHeaderView::Interactive);
    table_->setColumnWidth(PlayersTableModel::kNameColumn,
                           table_->fontMetrics().horizontalAdvance("WWWWWWWWWWWWWWWW") + 8);
    split->setSizes({220, 1180});
}

void PlayerDataEditor::ConnectWidgets() {
    connect(players_, &PlayersTableModel::EditRequested, this,
            [this](const DraftEdit& e, const QString& text) { Edit(e, text); });
    connect(form_, &QComboBox::activated, this, [this](int entry) {
        QVariant form = form_->itemData(entry);
        if (form.isValid() && form.toInt() != draft_.Form) {
            Edit(DraftEdit{edit::SetForm{form.toInt()}}, tr("Change Form of Cricket"));
        }
    });
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
        if (refreshing_) return;
        std::string text = notes_->toPlainText().toStdString();
        if (!FitsAsPreamble(text)) {
            statusBar()->showMessage(tr("A \"$\" starts the data, so the notes cannot hold one."), 5000);
            QSignalBlocker quiet(notes_);
            QTextCursor at = notes_->textCursor();
            int place = at.position();
            notes_->setPlainText(QString::fromStdString(draft_.Preamble));
            at.setPosition(
                std::min<int>(place > 0 ? place - 1 : 0, notes_->document()->characterCount() - 1));
            notes_->setTextCursor(at);
            return;
        }
        if (text != draft_.Preamble) Edit(DraftEdit{edit::SetPreamble{text}}, tr("Edit Notes"));
    });
    connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_) return;
        players_->ShowTeam(row);
        Refresh();
    });
    connect(teams_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (refreshing_) return;
        int team = teams_->row(item);
        QString typed = item->text().trimmed();
        if (team < 0 || typed == ShownName(draft_.Teams[team].Name)) return;
        if (typed.contains(',')) {
            statusBar()->showMessage(tr("A comma ends a value in the file, so a name cannot hold one."),
                                     5000);
            Refresh();
            return;
        }
        Edit(DraftEdit{edit::SetTeamName{team, typed.toStdString()}}, tr("Rename Team"));
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { RefreshActions(); });
    connect(problems_, &QListWidget::itemActivated, this, &PlayerDataEditor::GoToProblem);
}

int PlayerDataEditor::CurrentTeam() const {
    return players_->Team();
}

bool PlayerDataEditor::Edit(const DraftEdit& edit, const QString& description) {
    lastApplied_ = false;
    undo_->push(
        new DraftCommand(*this, edit, description));  // runs its first redo; one that did not fit is dropped
    return lastApplied_;
}

std::optional<DraftEdit> PlayerDataEditor::ApplyNow(const DraftEdit& edit) {
    std::optional<DraftEdit> back = ApplyEdit(draft_, edit);
    lastApplied_ = back.has_value();
    if (!back) {
        statusBar()->showMessage(tr("That change does not fit: a file holds 25 teams of 25 players at most."),
                                 5000);
        return back;
    }
    check_ = CheckDraft(draft_);
    ShowFocusOf(edit);
    Refresh();
    return back;
}

// After an edit (or its undo), the place it changed is shown.
void PlayerDataEditor::ShowFocusOf(const DraftEdit& e) {
    int teamCount = static_cast<int>(draft_.Teams.size());
    auto clampTeam = [teamCount](int t) { return std::min(t, teamCount - 1); };
    if (auto* c = std::get_if<edit::SetCell>(&e.Step)) {
        // An edit of the player under the cursor leaves the cursor where it is (the keeper box writes the
        // bowling order); an undone or redone one is shown in its cell.
        if (c->Team == players_->Team() && table_->currentIndex().row() == c->Player) {
            Refresh();
            return;
        }
        GoToCell(c->Team, c->Player, PlayersTableModel::TableColumn(c->Column));
    } else if (auto* i = std::get_if<edit::InsertPlayers>(&e.Step)) {
        GoToCell(i->Team, i->Player, PlayersTableModel::kNameColumn);
    } else if (auto* r = std::get_if<edit::RemovePlayers>(&e.Step)) {
        GoToCell(r->Team, std::max(0, r->Player - 1), PlayersTableModel::kNameColumn);
    } else if (auto* m = std::get_if<edit::MovePlayer>(&e.Step)) {
        GoToCell(m->Team, m->To, table_->currentIndex().isValid() ? table_->currentIndex().column() : 0);
    } else if (auto* s = std::get_if<edit::SetPlayers>(&e.Step)) {
        GoToCell(s->Team, 0, 0);
    } else if (auto* n = std::get_if<edit::SetTeamName>(&e.Step)) {
        GoToCell(n->Team, -1, 0);
    } else if (auto* it = std::get_if<edit::InsertTeam>(&e.Step)) {
        GoToCell(it->Team, -1, 0);
    } else if (auto* rt = std::get_if<edit::RemoveTeam>(&e.Step)) {
        GoToCell(clampTeam(std::max(0, rt->Team - 1)), -1, 0);
    } else if (auto* mt = std::get_if<edit::MoveTeam>(&e.Step)) {
        GoToCell(mt->To, -1, 0);
    } else if (std::holds_alternative<edit::SetTeams>(e.Step)) {
        GoToCell(teamCount > 0 ? 0 : -1, -1, 0);
    } else if (auto* b = std::get_if<edit::Batch>(&e.Step)) {
        if (!b->Steps.empty()) ShowFocusOf(b->Steps.back());
    }
}

void PlayerDataEditor::GoToCell(int team, int player, int tableColumn) {
    if (team < 0 || team >= static_cast<int>(draft_.Teams.size())) team = draft_.Teams.empty() ? -1 : 0;
    // The same team's table is only brought up to date, never reset: an edit may be committing from an
    // editor of the table as it arrives.
    if (team != players_->Team()) players_->ShowTeam(team);
    Refresh();
    if (player >= 0 && player < players_->rowCount()) {
        QModelIndex at = players_->index(player, tableColumn);
        table_->setCurrentIndex(at);
        table_->scrollTo(at);
    }
}

void PlayerDataEditor::Refresh() {
    refreshing_ = true;
    if (players_->Team() >= static_cast<int>(draft_.Teams.size()) ||
        (players_->Team() < 0 && !draft_.Teams.empty())) {
        players_->ShowTeam(draft_.Teams.empty() ? -1
                                                : std::min<int>(players_->Team(), draft_.Teams.size() - 1));
        if (players_->Team() < 0 && !draft_.Teams.empty()) players_->ShowTeam(0);
    }
    int formEntry = form_->findData(draft_.Form);
    if (formEntry < 0) {
        // A form the file names that is none of the three: shown as it is, until one is chosen.
        form_->addItem(tr("Not a form of cricket (%1)").arg(draft_.Form));
        formEntry = form_->count() - 1;
    }
    while (form_->count() > 3 && formEntry != form_->count() - 1) form_->removeItem(form_->count() - 1);
    form_->setCurrentIndex(formEntry);
    if (notes_->toPlainText().toStdString() != draft_.Preamble) {
        notes_->setPlainText(QString::fromStdString(draft_.Preamble));
    }
    RefreshTeams();
    int team = players_->Team();
    if (players_->RowsChanged()) {
        players_->Reload();
    } else if (players_->rowCount() > 0) {
        emit players_->dataChanged(
            players_->index(0, 0),
            players_->index(players_->rowCount() - 1, PlayersTableModel::kColumnCount - 1));
    }
    playersLabel_->setText(team < 0 ? tr("Pla&yers (add a team first)")
                                    : tr("Pla&yers of %1 (%n of 25):", nullptr, players_->rowCount())
                                          .arg(ShownName(draft_.Teams[team].Name).replace('&', "&&")));
    RefreshProblems();
    RefreshActions();
    RefreshTitle();
    refreshing_ = false;
}

void PlayerDataEditor::RefreshTeams() {
    QSignalBlocker quiet(teams_);
    int count = static_cast<int>(draft_.Teams.size());
    while (teams_->count() > count) delete teams_->takeItem(teams_->count() - 1);
    while (teams_->count() < count) {
        auto* item = new QListWidgetItem(teams_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    for (int t = 0; t < count; ++t) {
        QListWidgetItem* item = teams_->item(t);
        QString name = ShownName(draft_.Teams[t].Name);
        if (item->text() != name) item->setText(name);
        QStringList said;
        bool refused = false;
        for (const DataProblem& p : check_.Problems) {
            if (!IsTeamProblem(p, t)) continue;
            said << QString::fromStdString(p.Message);
            refused = refused || p.Kind == ProblemKind::Refusal;
        }
        int players = static_cast<int>(draft_.Teams[t].Players.size());
        QString tip = tr("%n player(s)", nullptr, players);
        if (!said.isEmpty()) tip += "\n" + said.join('\n');
        item->setToolTip(tip);
        item->setBackground(said.isEmpty() ? QBrush()
                                           : QBrush(refused ? QColor(255, 205, 205) : QColor(255, 240, 190)));
    }
    teams_->setCurrentRow(players_->Team());
}

void PlayerDataEditor::RefreshProblems() {
    problems_->clear();
    int refusals = 0, warnings = 0;
    for (const DataProblem& p : check_.Problems) {
        (p.Kind == ProblemKind::Refusal ? refusals : warnings)++;
        QString message = QString::fromStdString(p.Message);
        if (!message.isEmpty()) message[0] = message[0].toUpper();
        auto* item = new QListWidgetItem(
            (p.Kind == ProblemKind::Refusal ? tr("Refused: %1") : tr("Warning: %1")).arg(message), problems_);
        item->setIcon(style()->standardIcon(p.Kind == ProblemKind::Refusal ? QStyle::SP_MessageBoxCritical
                                                                           : QStyle::SP_MessageBoxWarning));
        item->setData(kTeamRole, p.Team);
        item->setData(kPlayerRole, p.Player);
        int column = p.Field == ProblemField::Figure ? PlayersTableModel::TableColumn(p.Figure + 1)
                                                     : PlayersTableModel::kNameColumn;
        item->setData(kColumnRole, column);
    }
    QString verdict;
    switch (check_.Verdict) {
        case ImportVerdict::Accepted:
            verdict = warnings == 0
                          ? tr("The import takes this file as it is.")
                          : tr("The import takes this file, with %n warning(s).", nullptr, warnings);
            break;
        case ImportVerdict::NotRecognised:
            verdict =
                tr("The import would refuse this file: \"Selected file is not recognised by Creaseby\".");
            break;
        case ImportVerdict::MayContainErrors:
            verdict =
                tr("The import would refuse this file: \"This file may contain errors, please check "
                   "data.\"");
            break;
    }
    verdict_->setText(verdict);
    verdict_->setStyleSheet(check_.Verdict == ImportVerdict::Accepted ? QString() : "color: #a00000;");
    problems_->setAccessibleName(tr("Problems: %1 refused, %2 warnings").arg(refusals).arg(warnings));
}

void PlayerDataEditor::GoToProblem(QListWidgetItem* item) {
    if (!item) return;
    int team = item->data(kTeamRole).toInt();
    int player = item->data(kPlayerRole).toInt();
    if (team < 0) {
        form_->setFocus();
        return;
    }
    GoToCell(team, player, item->data(kColumnRole).toInt());
    if (player >= 0)
        table_->setFocus();
    else
        teams_->setFocus();
}

void PlayerDataEditor::RefreshActions() {
    int teams = static_cast<int>(draft_.Teams.size());
    int team = players_->Team();
    int players = players_->rowCount();
    int row = table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
    act_.Import->setEnabled(static_cast<bool>(importer_));
    act_.ExportTeam->setEnabled(team >= 0);
    act_.ImportTeam->setEnabled(team >= 0);
    act_.AddTeam->setEnabled(teams < kMaxTeams);
    act_.RenameTeam->setEnabled(team >= 0);
    act_.RemoveTeam->setEnabled(team >= 0);
    act_.TeamUp->setEnabled(team > 0);
    act_.TeamDown->setEnabled(team >= 0 && team < teams - 1);
    act_.AddPlayer->setEnabled(team >= 0 && players < kMaxPlayers);
    act_.DuplicatePlayer->setEnabled(row >= 0 && players < kMaxPlayers);
    act_.RemovePlayer->setEnabled(row >= 0);
    act_.PlayerUp->setEnabled(row > 0);
    act_.PlayerDown->setEnabled(row >= 0 && row < players - 1);
    act_.Copy->setEnabled(row >= 0);
    act_.Paste->setEnabled(team >= 0);
}

void PlayerDataEditor::RefreshTitle() {
    QString name = path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
    setWindowTitle(tr("%1[*] - Player Data Editor").arg(name));
    setWindowModified(!undo_->isClean());
}

QStringList PlayerDataEditor::ProblemsIfTyped(int player, int tableColumn, const QString& text) const {
    std::optional<DraftEdit> change = players_->EditForText(player, tableColumn, text);
    if (!change) return players_->CellProblems(player, tableColumn);
    PlayerDataDraft trial = draft_;
    if (!ApplyEdit(trial, *change)) return {tr("A comma cannot be part of a value.")};
    PlayerDataText reading = CheckDraft(trial);
    QStringList found;
    int column = PlayersTableModel::DraftColumn(tableColumn);
    for (const DataProblem& problem : reading.Problems) {
        if (IsCellProblem(problem, players_->Team(), player, column))
            found << QString::fromStdString(problem.Message);
    }
    return found;
}

void PlayerDataEditor::closeEvent(QCloseEvent* event) {
    if (MayDiscard(tr("Save the changes to %1 before closing?"))) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace creaseby
