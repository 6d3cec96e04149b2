// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forecast_command.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/main_frame.h"
#include "document/document.h"
#include "forecast/forecast_request.h"
#include "forecast/report.h"
#include "platform/prompter.h"
#include "view/view.h"

namespace creaseby {

void RunForecastCommand(CMainFrame& frame, int64_t runs) {
    CCreaseby4View& view = frame.View();
    if (!view.m_bNavigationFree) return;
    const CCreaseby4Doc& doc = view.GetDocument();
    const ForecastSetup setup = view.ForecastSetupNow();
    std::string refusal;
    if (!PlanForecast(doc, setup, refusal)) {
        if (Prompter* prompts = view.Ports().Prompts)
            prompts->Ask(refusal, kForecastCaption, Buttons::Ok, Icon::Warning);
        return;
    }

    // The runs read a copy, so nothing the window does meanwhile can reach them.
    DocumentCopy copy = CopyOfDocument(doc);
    ForecastRunOptions options;
    options.Runs = runs;
    options.Threads = AllCores();
    options.Seed = DefaultForecastSeed(doc.Rng.FixedSeed());
    ForecastProgress progress;
    std::optional<ForecastShard> result;
    std::atomic<bool> finished{false};

    QProgressDialog dialog(kForecastProgressText, CMainFrame::tr("Cancel"), 0, static_cast<int>(runs),
                           &frame);
    dialog.setWindowTitle(kForecastCaption);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (dialog.wasCanceled()) progress.Cancel = true;
        dialog.setValue(static_cast<int>(progress.Done.load()));
        if (finished.load()) loop.quit();
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] { progress.Cancel = true; });
    {
        std::jthread worker([&] {
            std::string why;
            result = PlayForecast(*copy, setup, options, why, &progress);
            finished = true;
        });
        poll.start();
        loop.exec();
    }
    poll.stop();
    // Read before the dialog goes, since closing a progress dialog counts as cancelling it.
    const bool cancelled = progress.Cancel.load();
    dialog.hide();
    // A cancelled forecast changes nothing.
    if (cancelled || !result) return;
    view.ShowForecast(std::make_shared<ForecastReport>(BuildReport(result->Header, result->Tally)));
}

}  // namespace creaseby
