// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the command table: actions, menus, toolbar, status bar and the view, and
// the exit confirmation.
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include "app/command_table.h"
#include "app/competition_status.h"
#include "app/editor/player_data_editor.h"
#include "app/page_view.h"
#include "app/watch_panel.h"
#include "app/window_layout.h"
#include "document/document.h"
#include "view/command_refusals.h"
#include "view/view.h"

namespace creaseby {
namespace {

// How long the reason a command could not act stays in the status bar.
constexpr int kRefusalShownMs = 6000;

// A text of the command table in the user's language.
QString Translated(const char* text) {
    return *text ? QCoreApplication::translate(kCommandTableContext, text) : QString();
}

QList<QKeySequence> KeysOf(const CommandRow& row) {
    QList<QKeySequence> keys;
    if (row.Keys.Standard != QKeySequence::UnknownKey) keys = QKeySequence::keyBindings(row.Keys.Standard);
    for (const QString& key : QString(row.Keys.Text).split("; ", Qt::SkipEmptyParts)) {
        keys.append(QKeySequence(key, QKeySequence::PortableText));
    }
    return keys;
}

}  // namespace

CMainFrame::CMainFrame(CCreaseby4Doc& doc, const PortOverrides& overrides, QWidget* parent)
    : QMainWindow(parent),
      doc_(doc),
      qtPrompter_(this),
      qtFiles_(this),
      qtDialogs_(this),
      qtUnsaved_(this),
      qtTrouble_(this) {
    CreateView(overrides);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    recent_.Load();
    RefreshRecentMenu();
    baseline_.Take(doc_);
    ShowFileInTitle({});
}

void CMainFrame::RunCommand(const CommandRow& row) {
    // A command that could not act says why, in the user's language.
    const CommandResult result = RunCommandOf(row, *this);
    if (!result.Done())
        ShowKeptMessage(QCoreApplication::translate(kRefusalContext, result.Refusal), kRefusalShownMs);
    RefreshCompetition();
    AfterCommand();
}

void CMainFrame::ShowKeptMessage(const QString& text, int shownMs) {
    statusBar()->showMessage(text, shownMs);
    keptMessage_ = text;
    keptMessageMs_ = shownMs;
    keptMessageShown_.start();
}

bool CMainFrame::event(QEvent* event) {
    // A fly-by text of the button under the pointer waits until a message that says what happened has
    // had its time to be read.
    if (event->type() == QEvent::StatusTip && keptMessageShown_.isValid() &&
        keptMessageShown_.elapsed() < keptMessageMs_ && statusBar()->currentMessage() == keptMessage_) {
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::RefreshCompetition() {
    competition_->setText(CompetitionStatus(*view_, doc_));
    competition_->setVisible(!competition_->text().isEmpty());
}

void CMainFrame::ShowFileInTitle(const QString& path) {
    // The file last opened, saved or imported names the window, as desktop programs do.
    ShowNameInTitle(path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName());
}

void CMainFrame::ShowNameInTitle(const QString& name) {
    // [*] stands for the mark of play not yet saved; a name holding those three characters keeps them.
    QString shown = name;
    shown.replace("[*]", "[*][*]");
    setWindowTitle(QString("%1[*] - %2").arg(shown, kAppTitle));
    ShowUnsavedInTitle();
}

void CMainFrame::ShowUnsavedInTitle() {
    setWindowModified(PlayUnsaved());
}

CMainFrame::~CMainFrame() {
    // The document outlives the window and may still speak when it writes its records file.
    doc_.SetPrompter(nullptr);
    if (doc_.GetFileTrouble() == &qtTrouble_) doc_.SetFileTrouble(nullptr);
}

void CMainFrame::CreateView(const PortOverrides& overrides) {
    prompts_ = overrides.Prompts ? overrides.Prompts : &qtPrompter_;
    doc_.SetPrompter(prompts_);
    doc_.SetFileTrouble(overrides.Trouble ? overrides.Trouble : &qtTrouble_);
    unsaved_ = overrides.Unsaved ? overrides.Unsaved : &qtUnsaved_;
    page_ = new PageView(doc_.PageExtent[0], doc_.PageExtent[1], this);
    ViewPorts ports;
    ports.Prompts = prompts_;
    ports.Files = overrides.Files ? overrides.Files : &qtFiles_;
    ports.Clip = overrides.Clip ? overrides.Clip : &qtClipboard_;
    ports.Dialogs = overrides.Dialogs ? overrides.Dialogs : &qtDialogs_;
    ports.Repaint = page_;
    view_ = std::make_unique<CCreaseby4View>(doc_, ports);
    page_->SetView(view_.get());
    setCentralWidget(page_);
    watch_ = new WatchPanel(*view_, this);
    // Below the page, which keeps its width for the scorecard's columns.
    addDockWidget(Qt::BottomDockWidgetArea, watch_);
    watch_->hide();
}

QAction* CMainFrame::BuildAction(const CommandRow& row) {
    auto* action = new QAction(Translated(row.Text), this);
    action->setData(row.Id);
    action->setShortcuts(KeysOf(row));
    action->setStatusTip(Translated(row.StatusTip));
    action->setToolTip(Translated(row.ToolTip));
    // A command without its toolbar image shows the tool tip's words on its button.
    QString image = QString(":/toolbar/%1.png").arg(row.Button.Icon);
    if (*row.Button.Icon && QFile::exists(image)) {
        // The drawing at twice the size keeps the buttons sharp on a screen of two pixels to the pixel.
        QIcon icon(image);
        QString sharp = QString(":/toolbar/%1@2x.png").arg(row.Button.Icon);
        if (QFile::exists(sharp)) icon.addFile(sharp, QSize(48, 48));
        action->setIcon(icon);
    }
    action->setIconText(action->toolTip());
    action->setCheckable(row.Checkable);
    action->setChecked(row.Checkable);
    if (Runs(row)) {
        connect(action, &QAction::triggered, this, [this, &row] { RunCommand(row); });
    } else {
        action->setEnabled(false);
    }
    return action;
}

void CMainFrame::CreateActions() {
    for (const CommandRow& row : Commands()) {
        if (row.Id == 0) continue;
        QAction* action = BuildAction(row);
        actions_[row.Id] = action;
        // Keys without a menu item work through the window itself.
        if (row.InMenu == Menu::None) addAction(action);
    }
    recentAnchor_ = actions_[kRecentFileListId];
    // Each match is shown whole once played unless the user chooses to watch it unfold.
    actions_[kWatchCommandId]->setChecked(false);
}

QAction* CMainFrame::Action(int id) const {
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::CreateMenus() {
    std::map<Menu, QMenu*> menus;
    for (int m = 0; m < static_cast<int>(std::size(kMenuTitles)); ++m) {
        Menu which = static_cast<Menu>(m + 1);
        menus[which] = menuBar()->addMenu(Translated(kMenuTitles[m]));
    }
    fileMenu_ = menus[Menu::File];
    for (const CommandRow& row : Commands()) {
        if (row.InMenu == Menu::None) continue;
        QMenu* menu = menus[row.InMenu];
        if (row.Id == 0) {
            menu->addSeparator();
        } else {
            menu->addAction(actions_[row.Id]);
        }
    }
}

void CMainFrame::CreateToolBar() {
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName("toolbar");
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    int group = 0;
    for (const CommandRow* row : ToolbarCommands()) {
        if (group != 0 && row->Button.Group != group) toolBar_->addSeparator();
        group = row->Button.Group;
        toolBar_->addAction(actions_[row->Id]);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // The toolbar can also be closed from the window's own context menu: the View item follows it.
    connect(toolBar_, &QToolBar::visibilityChanged, this, [this] {
        if (isVisible()) actions_[kToggleToolbarId]->setChecked(!toolBar_->isHidden());
    });
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    // A fly-by text covers the idle text while the pointer is on a command.
    bar->addWidget(new QLabel(tr("For Help, press F1"), bar), 1);
    competition_ = new QLabel(bar);
    competition_->setObjectName("competition");
    // A label is spoken by its text, which says which series or championship is on; a name of its own would
    // be spoken instead.
    competition_->hide();
    bar->addPermanentWidget(competition_);
    connect(page_, &PageView::PageShown, this, [this] { RefreshCompetition(); });
    // Qt cannot tell the state of the lock keys: their panes show the indicator greyed.
    for (const char* indicator : {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")}) {
        auto* pane = new QLabel(tr(indicator), bar);
        pane->setObjectName(indicator);
        pane->setEnabled(false);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(tr("SCRL")) + 12);
        bar->addPermanentWidget(pane);
    }
}

void CMainFrame::RestoreLayout() {
    RestoreWindowLayout(*this);
    // The panel is shown only while a match is being watched, wherever it was left.
    if (!watch_->Watch().Watching()) watch_->hide();
    actions_[kToggleToolbarId]->setChecked(!toolBar_->isHidden());
}

void CMainFrame::SaveLayout() const {
    SaveWindowLayout(*this);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Ended from outside, the program asks nothing. Otherwise unsaved edits of player data are asked about
    // first (cancelling that question keeps the program), then unsaved play, then the exit prompt.
    if (endingSession_) {
        event->accept();
        return;
    }
    if (editor_ && !editor_->close()) {
        event->ignore();
        return;
    }
    if (!SettleUnsavedWork()) {
        event->ignore();
        return;
    }
    if (prompts_->Ask("Exit Creaseby?", "Quitting application", Buttons::YesNo, Icon::None) == Answer::Yes) {
        SaveLayout();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace creaseby
