// SPDX-License-Identifier: GPL-3.0-or-later
// The view: which page is shown, the commands that move between pages, and the page drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "forecast/forecast_plan.h"
#include "view/command_result.h"
#include "view/page_sheet.h"

namespace creaseby {

class CCreaseby4Doc;
class Canvas;
class Prompter;
class FileChooser;
class Clipboard;
class DialogRunner;
class Repainter;
struct PageGeometry;
struct ForecastReport;

// Which page to draw and which innings it shows: the page on screen, or another one written out by an export.
struct PageChoice {
    int32_t Page = 0;
    int32_t InningsShown = 0;       // the Scorecard page
    int32_t CommentaryInnings = 1;  // the Commentary page
    friend bool operator==(const PageChoice&, const PageChoice&) = default;
};

// What laying out a page changes besides the picture and its Copy text. PreparePage keeps it; a plain draw
// throws it away, so that painting the same page again changes nothing.
struct PageEffects {
    int32_t RecordsOpponent;  // the team that holds the overall records page's last section
    int32_t NavigationFree;   // the final scorecard has been seen
    // A team's records page whose best match bowling is still empty shows its best innings bowling there,
    // and the book keeps it: the team and opposition of that entry, or -1.
    int32_t MatchBowlingTeam = -1;
    int32_t MatchBowlingOpponent = -1;
};

enum PageKind : int32_t {
    Welcome = 0,
    TeamSheets = 1,
    Scorecard = 2,
    Records = 3,
    ResultsTable = 4,
    TeamAverages = 5,
    LeadingAverages = 6,
    ImportSummary = 9,
    Commentary = 10,
    WormChart = 11,
    ManhattanChart = 12,
    ForecastPage = 20,
};

struct ViewPorts {
    Prompter* Prompts = nullptr;
    FileChooser* Files = nullptr;
    Clipboard* Clip = nullptr;
    DialogRunner* Dialogs = nullptr;
    Repainter* Repaint = nullptr;
};

class CCreaseby4View {
public:
    CCreaseby4View(CCreaseby4Doc& doc, const ViewPorts& ports) : doc_(doc), ports_(ports) {}

    CCreaseby4Doc& GetDocument() { return doc_; }
    const CCreaseby4Doc& GetDocument() const { return doc_; }
    const ViewPorts& Ports() const { return ports_; }

    // Commands, one per menu or toolbar command handled by the view. Those that can find nothing to do give
    // back the reason (view/command_refusals.h).
    void OnImportTeamData();
    // New, after any question the shell asks: the document starts afresh and the view shows its welcome
    // page, with no match or series left to page through.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    // Import and Open of a file already known by its path (no file dialog): Open asks first, as the
    // command does, whether to replace results and averages not saved. True when the player data in play
    // came from the file, or the state of play was read from it.
    bool ImportFile(const std::string& path);
    bool OpenFile(const std::string& path);
    // Save to a file known by its path: true when the state of play was written (the document tells the
    // user itself when it could not be).
    bool SaveFile(const std::string& path);
    // Import, Open and Save through their file dialog, for a shell that goes on with the file: Import gives
    // back the file only when its data is now in play; Open and Save give back the file chosen, whatever
    // became of it.
    std::optional<std::string> ImportChosenFile();
    std::optional<std::string> OpenChosenFile();
    std::optional<std::string> SaveChosenFile();
    CommandResult OnPlayMatch();
    CommandResult OnContinue();
    CommandResult OnRematch();
    CommandResult OnInnings(int innings);  // First..Fourth Innings
    CommandResult OnLeadingAverages();
    CommandResult OnTeamAverages();
    CommandResult OnCurrentAverages();
    CommandResult OnNextPage();
    CommandResult OnPreviousPage();
    CommandResult OnOverallRecords();
    CommandResult OnTeamRecords();
    CommandResult OnNextOpposition();
    CommandResult OnPreviousOpposition();
    CommandResult OnShowResultsTable();
    CommandResult OnPreferences();
    void OnEditCopy();
    // The story of the last match: its commentary (innings 0: the innings shown, or the first), and its
    // worm and Manhattan charts. Refused with a message when no match has been played.
    void OnCommentary(int innings = 0);
    void OnWormChart();
    void OnManhattanChart();
    // File > Export...: the page shown, as CSV or HTML by the type of file chosen; File > Export Match...:
    // the whole last match as one HTML file.
    void OnFileExport();
    void OnFileExportMatch();
    // Whether the last match can be told; tells the user when no match has been played.
    bool StoryAvailable();

    // The view's part of the state a forecast starts from.
    ForecastSetup ForecastSetupNow() const;
    // Shows a finished forecast on its page, when the pages may be changed (not while a match is revealed).
    void ShowForecast(std::shared_ptr<const ForecastReport> report);

    // Lays out the current page for the screen (the repainter's page device, or the text canvas) and keeps
    // it, with what the layout changes: the final scorecard frees navigation, the records, results and
    // averages pages rebuild m_strPageText, the overall records page picks its holder and a team's records
    // page may fill its best match bowling in the records book. Runs before every repaint a command asks
    // for, before printing and before an export of the page shown.
    void PreparePage();
    // The page PreparePage laid out and kept.
    const Page& PreparedPage() const { return page_; }

    // Draws the current page, changing nothing: paint it as often as the window likes. The page kept by
    // PreparePage is drawn as it stands on a device of its measures; on any other it is laid out anew.
    void OnDraw(Canvas& canvas) const;
    // Draws any page of the last match (an export's page that is not shown), changing nothing.
    void DrawPage(Canvas& canvas, const PageChoice& choice) const;
    // The page as data, laid out on the measures of a device (whose font it changes), changing nothing.
    Page BuildPage(Canvas& device, const PageChoice& choice) const;
    PageChoice ShownPage() const { return {m_nPage, m_nInningsShown, m_nCommentaryInnings}; }

    // Invalidate, erase and repaint the whole view at once.
    void Repaint();

    // View state.
    int32_t m_nPage = Welcome;
    int32_t m_nInningsShown = 0;
    int32_t m_nInningsPlayed = 0;
    int32_t m_bScorecardsAvailable = 0;
    int32_t m_bNavigationFree = 1;
    int32_t m_bAveragesMode = 0;
    int32_t m_bCurrentAverages = 0;
    int32_t m_nCurrentSide = 0;
    int32_t m_nAveragesTeam = 0;
    int32_t m_bTeamRecords = 0;
    int32_t m_nRecordsTeam = 0;
    int32_t m_nRecordsOpponent = 0;
    int32_t m_bVersusOpponent = 0;
    int32_t m_nLeadingPage = 0;
    int32_t m_nFirstTeam = 0;
    int32_t m_nSecondTeam = 1;
    int32_t m_bSeriesInProgress = 0;
    int32_t m_nMatchesPerSeries = 5;
    int32_t m_bMatchPlayed = 0;
    std::string m_strPageText;
    int32_t m_nCommentaryInnings = 1;  // innings on the Commentary page
    // Watching the match unfold: the deliveries of its story shown so far on the scorecard and commentary
    // pages, or -1 when the whole match is shown.
    int32_t m_nWatchBalls = -1;
    std::shared_ptr<const ForecastReport> m_pForecast;  // the last forecast shown

private:
    // Open's question before its file is asked for: false when the user declined.
    bool MayReplaceResults();
    bool ReadStateFile(const std::string& path);
    void ShowNewMatch();
    // Next Page (step 1) and Previous Page (step -1).
    CommandResult TurnPage(int32_t step);
    // Next Opposition (step 1) and Previous Opposition (step -1).
    CommandResult TurnOpposition(int32_t step);

    // Lays a page out on the canvas, with what that changes written to effects (which starts as the view's
    // own). The one routine of every page: drawing, printing, exports and PreparePage all go through it.
    void LayOutPage(PageSheet& sheet, const PageChoice& choice, PageEffects& effects) const;
    PageEffects CurrentEffects() const;

    // One routine per page kind, each in a file of its own.
    void DrawWelcome(PageSheet& sheet, const PageGeometry& g) const;
    void DrawImportSummary(PageSheet& sheet, const PageGeometry& g) const;
    void DrawTeamSheets(PageSheet& sheet, const PageGeometry& g) const;
    void DrawScorecard(PageSheet& sheet, const PageGeometry& g, int32_t innings, PageEffects& fx) const;
    void DrawRecords(PageSheet& sheet, const PageGeometry& g, PageEffects& fx) const;
    void DrawTeamAverages(PageSheet& sheet, const PageGeometry& g) const;
    void DrawLeadingAverages(PageSheet& sheet, const PageGeometry& g) const;
    void DrawResultsTable(PageSheet& sheet, const PageGeometry& g) const;
    void DrawCommentary(PageSheet& sheet, const PageGeometry& g, int32_t innings) const;
    void DrawWormChart(PageSheet& sheet, const PageGeometry& g) const;
    void DrawManhattanChart(PageSheet& sheet, const PageGeometry& g) const;
    void DrawForecast(PageSheet& sheet, const PageGeometry& g) const;

    CCreaseby4Doc& doc_;
    ViewPorts ports_;
    Page page_;                             // the page shown, as PreparePage last laid it out
    std::optional<PageChoice> pageChoice_;  // the choice it was laid out for
};

}  // namespace creaseby
