// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forecast_command.h"

#include <QProgressDialog>
#include <memory>
#include <optional>
#include <string>

#include "app/main_frame.h"
#include "app/work_behind_progress.h"
#include "document/document.h"
#include "forecast/forecast_request.h"
#include "forecast/report.h"
#include "platform/prompter.h"
#include "view/command_refusals.h"
#include "view/view.h"

namespace creaseby {

CommandResult RunForecastCommand(CMainFrame& frame, int64_t runs) {
    CCreaseby4View& view = frame.View();
    if (!view.m_bNavigationFree) return NavigationHeld(view);
    const CCreaseby4Doc& doc = view.GetDocument();
    const ForecastSetup setup = view.ForecastSetupNow();
    std::string refusal;
    if (!PlanForecast(doc, setup, refusal)) {
        if (Prompter* prompts = view.Ports().Prompts)
            prompts->Ask(refusal, kForecastCaption, Buttons::Ok, Icon::Warning);
        return kDone;
    }

    // The runs read a copy, so nothing the window does meanwhile can reach them.
    DocumentCopy copy = CopyOfDocument(doc);
    ForecastRunOptions options;
    options.Runs = runs;
    options.Threads = AllCores();
    options.Seed = DefaultForecastSeed(doc.Rng.FixedSeed());
    using Outcome = std::optional<ForecastShard>;
    ForecastProgress progress;
    QProgressDialog dialog(kForecastProgressText, CMainFrame::tr("Cancel"), 0, static_cast<int>(runs),
                           &frame);
    dialog.setWindowTitle(kForecastCaption);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    // The command ends with its forecast shown (or cancelled), as every command ends with its effect.
    bool cancelled = false;
    const Outcome result = RunBehindProgress<Outcome>(
        dialog, progress.Cancel, cancelled, [&copy, &setup, &options, &progress](QPromise<Outcome>& promise) {
            promise.setProgressRange(0, static_cast<int>(options.Runs));
            progress.RunPlayed = [&promise](int64_t done) {
                promise.setProgressValue(static_cast<int>(done));
            };
            std::string why;
            promise.addResult(PlayForecast(*copy, setup, options, why, &progress));
        });
    // A cancelled forecast changes nothing.
    if (cancelled || !result) return kDone;
    view.ShowForecast(std::make_shared<ForecastReport>(BuildReport(result->Header, result->Tally)));
    return kDone;
}

}  // namespace creaseby
