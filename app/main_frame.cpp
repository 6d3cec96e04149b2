#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

#include "app/about_dialog.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/page_printing.h"
#include "app/page_view.h"
#include "app/qt_canvas.h"
#include "app/watch_panel.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

constexpr char kIdleText[] = "For Help, press F1";

QList<QKeySequence> KeysOf(const CommandRow& row) {
    QList<QKeySequence> keys;
    for (const QString& key : QString(row.Keys).split("; ", Qt::SkipEmptyParts)) {
        keys.append(QKeySequence(key, QKeySequence::PortableText));
    }
    return keys;
}

QString LocalFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

CMainFrame::CMainFrame(CCreaseby4Doc& doc, const PortOverrides& overrides, QWidget* parent)
    : QMainWindow(parent), doc_(doc), qtPrompter_(this), qtFiles_(this), qtDialogs_(this) {
    CreateView(overrides);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    recent_.Load();
    RefreshRecentMenu();
    baseline_.Take(doc_);
    setWindowTitle("Untitled - creaseby4");
    setWindowIcon(QIcon(":/icons/creaseby.png"));
}

CMainFrame::~CMainFrame() {
    // The document outlives the window and may still speak when it writes its records file.
    doc_.SetPrompter(nullptr);
}

void CMainFrame::CreateView(const PortOverrides& overrides) {
    prompts_ = overrides.Prompts ? overrides.Prompts : &qtPrompter_;
    files_ = std::make_unique<RoutedFileChooser>(overrides.Files ? *overrides.Files : qtFiles_);
    doc_.SetPrompter(prompts_);
    page_ = new PageView(doc_.PageExtent[0], doc_.PageExtent[1], this);
    ViewPorts ports;
    ports.Prompts = prompts_;
    ports.Files = files_.get();
    ports.Clip = overrides.Clip ? overrides.Clip : &qtClipboard_;
    ports.Dialogs = overrides.Dialogs ? overrides.Dialogs : &qtDialogs_;
    ports.Repaint = page_;
    view_ = std::make_unique<CCreaseby4View>(doc_, ports);
    page_->SetView(view_.get());
    setCentralWidget(page_);
    watch_ = new WatchPanel(*view_, this);
    addDockWidget(Qt::RightDockWidgetArea, watch_);
    watch_->hide();
}

QAction* CMainFrame::BuildAction(const CommandRow& row) {
    auto* action = new QAction(row.Text, this);
    action->setData(row.Id);
    action->setShortcuts(KeysOf(row));
    QString status(row.Status);
    action->setStatusTip(status.section('\n', 0, 0));
    action->setToolTip(status.section('\n', 1, 1));
    // Until a command has its toolbar image, its button shows the tool tip's words.
    QString image = QString(":/toolbar/%1.png").arg(row.Icon);
    if (*row.Icon && QFile::exists(image)) action->setIcon(QIcon(image));
    action->setIconText(action->toolTip());
    action->setCheckable(row.Checkable);
    action->setChecked(row.Checkable);
    if (row.Run) {
        connect(action, &QAction::triggered, this, [this, run = row.Run] { run(*this); });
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
    // Matches are shown whole at first, as they always were; watching them is the user's choice.
    actions_[32835]->setChecked(false);
}

QAction* CMainFrame::Action(int id) const {
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::CreateMenus() {
    std::map<Menu, QMenu*> menus;
    for (int m = 0; m < static_cast<int>(std::size(kMenuTitles)); ++m) {
        Menu which = static_cast<Menu>(m + 1);
        menus[which] = menuBar()->addMenu(kMenuTitles[m]);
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
    toolBar_ = new QToolBar("Toolbar", this);
    toolBar_->setObjectName("toolbar");
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(actions_[id]);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    // A fly-by text covers the idle text while the pointer is on a command.
    bar->addWidget(new QLabel(kIdleText, bar), 1);
    // Qt cannot tell the state of the lock keys: their panes show the indicator greyed.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(indicator, bar);
        pane->setObjectName(indicator);
        pane->setEnabled(false);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("SCRL") + 12);
        bar->addPermanentWidget(pane);
    }
}

void CMainFrame::RefreshRecentMenu() {
    for (QAction* entry : recentEntries_) {
        fileMenu_->removeAction(entry);
        entry->deleteLater();
    }
    recentEntries_.clear();
    const QStringList& files = recent_.Entries();
    recentAnchor_->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* entry = new QAction(QString("&%1 %2").arg(i + 1).arg(files[i]), this);
        entry->setStatusTip(recentAnchor_->statusTip());
        entry->setData(files[i]);
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { OpenPath(path); });
        fileMenu_->insertAction(recentAnchor_, entry);
        recentEntries_.append(entry);
    }
}

void CMainFrame::ImportTeamData() {
    view_->OnImportTeamData();
    std::optional<std::string> path = files_->Chosen();
    files_->Forget();
    if (path && doc_.ImportFailed == 0 && doc_.DataLoaded == 1 && *path == doc_.DataFilePath) {
        recent_.Add(QString::fromStdString(*path));
        RefreshRecentMenu();
    }
}

void CMainFrame::NoteStateFile() {
    std::optional<std::string> path = files_->Chosen();
    files_->Forget();
    if (path && baseline_.TakeIfFileHoldsState(doc_, *path)) {
        recent_.Add(QString::fromStdString(*path));
        RefreshRecentMenu();
    }
}

void CMainFrame::OpenState() {
    view_->OnFileOpen();
    NoteStateFile();
}

void CMainFrame::SaveState() {
    view_->OnFileSave();
    NoteStateFile();
}

void CMainFrame::NewDocument() {
    // New empties the player data, results and averages; what was not saved is asked about first.
    if (baseline_.Changed(doc_) &&
        prompts_->Ask("The state of play has changed since it was last saved. Clear the player data, "
                      "results and averages?",
                      kAppTitle, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return;
    }
    doc_.OnNewDocument();
    baseline_.Take(doc_);
    view_->Repaint();
}

void CMainFrame::OpenPath(const QString& path) {
    QString full = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(full).isFile()) {
        prompts_->Ask("The file " + full.toStdString() + " could not be opened.", "Error", Buttons::Ok,
                      Icon::Error);
        recent_.Remove(full);
        RefreshRecentMenu();
        return;
    }
    files_->GiveOnce(full.toStdString());
    if (QFileInfo(full).suffix().compare("txt", Qt::CaseInsensitive) == 0) {
        ImportTeamData();
    } else {
        OpenState();
    }
    files_->Forget();  // declining the replace question leaves the path unasked for
}

QPrinter& CMainFrame::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool CMainFrame::PrintTo(QPrinter& printer) {
    return PrintCurrentPage(*view_, printer, page_->ScreenFrame().Client);
}

void CMainFrame::Print() {
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() == QDialog::Accepted) PrintTo(Printer());
}

void CMainFrame::PrintPreview() {
    QPrintPreviewDialog dialog(&Printer(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintTo(*printer); });
    dialog.exec();
}

void CMainFrame::PrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CMainFrame::PlayMatch() {
    const bool free = view_->m_bNavigationFree != 0;
    view_->OnPlayMatch();
    WatchIfPlayed(free);
}

void CMainFrame::Rematch() {
    const bool free = view_->m_bNavigationFree != 0;
    view_->OnRematch();
    WatchIfPlayed(free);
}

void CMainFrame::WatchIfPlayed(bool navigationWasFree) {
    // A match was simulated when the command found navigation free and left it locked on the team sheets.
    const bool played = navigationWasFree && view_->m_bNavigationFree == 0 && view_->m_nPage == TeamSheets;
    if (played && actions_[32835]->isChecked()) watch_->Start();
}

void CMainFrame::ToggleWatch() {
    // Turning it off shows the rest of a match being watched.
    if (!actions_[32835]->isChecked() && watch_->Watch().Watching()) watch_->Finish();
}

void CMainFrame::ToggleToolBar() {
    toolBar_->setVisible(!toolBar_->isVisible());
    actions_[59392]->setChecked(toolBar_->isVisible());
}

void CMainFrame::ToggleStatusBar() {
    statusBar()->setVisible(!statusBar()->isVisible());
    actions_[59393]->setChecked(statusBar()->isVisible());
}

void CMainFrame::ShowHelp() {
    if (!help_) help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void CMainFrame::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::EnterContextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (prompts_->Ask("Exit Creaseby?", "Quitting application", Buttons::YesNo, Icon::None) == Answer::Yes) {
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFileOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    QString path = LocalFileOf(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    OpenPath(path);
}

}  // namespace creaseby
