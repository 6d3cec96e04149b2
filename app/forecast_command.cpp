// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forecast_command.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <optional>
#include <string>

#include "app/main_frame.h"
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
    QFutureWatcher<Outcome> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &dialog,
                     &QProgressDialog::setValue);
    const QMetaObject::Connection cancel =
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.Cancel = true; });
    bool cancelled = false;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, [&] {
        // Read before the dialog goes, since closing a progress dialog counts as cancelling it.
        cancelled = progress.Cancel.load();
        QObject::disconnect(cancel);
        dialog.accept();
    });
    watcher.setFuture(QtConcurrent::run([&copy, &setup, &options, &progress](QPromise<Outcome>& promise) {
        promise.setProgressRange(0, static_cast<int>(options.Runs));
        progress.RunPlayed = [&promise](int64_t done) { promise.setProgressValue(static_cast<int>(done)); };
        std::string why;
        promise.addResult(PlayForecast(*copy, setup, options, why, &progress));
    }));
    // The command ends with its forecast shown (or cancelled), as every command ends with its effect: the
    // dialog's own loop keeps the window's events going meanwhile.
    if (dialog.exec() != QDialog::Accepted) {
        // Closed some other way before the runs finished (Escape): as Cancel.
        progress.Cancel = true;
        cancelled = true;
    }
    watcher.waitForFinished();
    const Outcome result = watcher.result();
    // A cancelled forecast changes nothing.
    if (cancelled || !result) return kDone;
    view.ShowForecast(std::make_shared<ForecastReport>(BuildReport(result->Header, result->Tally)));
    return kDone;
}

}  // namespace creaseby
