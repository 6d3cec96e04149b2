// SPDX-License-Identifier: GPL-3.0-or-later
// Import, Open and Save: the file dialogs and what the view shows afterwards.
#include <optional>
#include <string>

#include "document/document.h"
#include "platform/file_chooser.h"
#include "platform/prompter.h"
#include "season/season_files.h"
#include "view/view.h"

namespace creaseby {
namespace {

const FileFilter kPlayerDataFilter{"Text Files (*.txt)", "*.txt"};
const FileFilter kStateFilter{"Cricket Files (*.ckt)", "*.ckt"};

}  // namespace

void CCreaseby4View::OnImportTeamData() {
    ImportChosenFile();
}

std::optional<std::string> CCreaseby4View::ImportChosenFile() {
    std::optional<std::string> path;
    if (Ports().Files) path = Ports().Files->Open("Import Player Data", kPlayerDataFilter, "txt");
    if (!path) {
        Repaint();
        return std::nullopt;
    }
    if (!ImportFile(*path)) return std::nullopt;
    return path;
}

bool CCreaseby4View::ImportFile(const std::string& path) {
    CCreaseby4Doc& doc = GetDocument();
    const int32_t watchBalls = m_nWatchBalls;
    m_nWatchBalls = -1;
    if (ImportPlayerData(doc, path.c_str()) == ImportOutcome::RefusedSeasonKept) {
        // The season in play was kept: so are the page, the match being watched and the series.
        m_nWatchBalls = watchBalls;
    } else {
        m_nPage = doc.ImportFailed == 1 ? Welcome : ImportSummary;
        // A match or series in progress is abandoned with the data it was played on.
        m_bNavigationFree = 1;
        m_bScorecardsAvailable = 0;
        m_bSeriesInProgress = 0;
    }
    Repaint();
    return doc.ImportFailed == 0 && doc.DataLoaded == 1 && path == doc.DataFilePath;
}

void CCreaseby4View::OnFileNew() {
    OnNewDocument(GetDocument());
    m_nWatchBalls = -1;
    m_nPage = Welcome;
    m_bNavigationFree = 1;
    m_bScorecardsAvailable = 0;
    m_bSeriesInProgress = 0;
    Repaint();
}

void CCreaseby4View::OnFileOpen() {
    OpenChosenFile();
}

bool CCreaseby4View::MayReplaceResults() {
    const CCreaseby4Doc& doc = GetDocument();
    if (doc.StateSaved != 0 || doc.DataLoaded != 1 || !Ports().Prompts) return true;
    return Ports().Prompts->Ask("Replace current results and averages?", "Warning", Buttons::YesNo,
                                Icon::None) == Answer::Yes;
}

bool CCreaseby4View::ReadStateFile(const std::string& path) {
    CCreaseby4Doc& doc = GetDocument();
    m_nWatchBalls = -1;
    const bool read = doc.LoadState(path.c_str());
    m_nFirstTeam = doc.Match.LastHomeTeam;
    m_nSecondTeam = doc.Match.LastAwayTeam;
    m_bNavigationFree = 1;
    return read;
}

std::optional<std::string> CCreaseby4View::OpenChosenFile() {
    if (!MayReplaceResults()) return std::nullopt;
    std::optional<std::string> path;
    if (Ports().Files) path = Ports().Files->Open("Open Creaseby File", kStateFilter, "ckt");
    if (path) ReadStateFile(*path);
    // Cancelling the file dialog still leaves the welcome page.
    m_nPage = Welcome;
    Repaint();
    return path;
}

bool CCreaseby4View::OpenFile(const std::string& path) {
    if (!MayReplaceResults()) return false;
    const bool read = ReadStateFile(path);
    m_nPage = Welcome;
    Repaint();
    return read;
}

void CCreaseby4View::OnFileSave() {
    SaveChosenFile();
}

std::optional<std::string> CCreaseby4View::SaveChosenFile() {
    std::optional<std::string> path;
    if (Ports().Files) path = Ports().Files->Save("Save state of play", kStateFilter, "ckt");
    if (path) SaveFile(*path);
    return path;
}

bool CCreaseby4View::SaveFile(const std::string& path) {
    return GetDocument().SaveState(path.c_str());
}

}  // namespace creaseby
