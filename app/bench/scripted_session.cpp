// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bench/scripted_session.h"

#include <QAction>
#include <stdexcept>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "cli/words.h"
#include "document/document.h"
#include "season/season_files.h"
#include "view/view.h"

namespace creaseby {

ScriptedSession::ScriptedSession(std::optional<uint32_t> seed, bool qtDialogs) {
    doc_ = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    OnNewDocument(*doc_);
    PortOverrides ports;
    ports.Prompts = &prompts_;
    ports.Files = &files_;
    ports.Clip = &clip_;
    ports.Unsaved = &unsaved_;
    ports.Trouble = &trouble_;
    if (!qtDialogs) ports.Dialogs = &dialogs_;
    frame_ = std::make_unique<CMainFrame>(*doc_, ports);
}

ScriptedSession::~ScriptedSession() {
    frame_.reset();
    doc_.reset();
}

void ScriptedSession::Trigger(int commandId) {
    QAction* action = frame_->Action(commandId);
    if (!action) throw std::logic_error("no command " + std::to_string(commandId));
    action->trigger();
}

void ScriptedSession::Import(const std::string& path) {
    files_.Queue(path);
    Trigger(kImportTeamDataId);
    files_.ClearQueue();
}

void ScriptedSession::Play(const std::string& line) {
    RunDialogCommand(line, kPlayMatchId);
}

void ScriptedSession::Preferences(const std::string& line) {
    RunDialogCommand(line, kPreferencesId);
}

void ScriptedSession::RunDialogCommand(const std::string& line, int commandId) {
    auto words = SplitWords(line);
    if (!words) throw std::invalid_argument(line);
    std::string bad = dialogs_.Expect(*words);
    if (!bad.empty()) throw std::invalid_argument(bad);
    Trigger(commandId);
    std::string problem = dialogs_.Finish();
    if (!problem.empty()) throw std::runtime_error(problem);
}

void ScriptedSession::Reveal() {
    CCreaseby4View& view = frame_->View();
    while (view.m_bScorecardsAvailable && view.m_nInningsShown < view.m_nInningsPlayed) Trigger(kContinueId);
}

}  // namespace creaseby
