// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's Forecast command: the runs behind a progress dialog, the finished forecast on its page, a
// cancelled one changing nothing, and the message for a state that cannot be forecast.
#include "app/forecast_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "forecast/forecast_request.h"
#include "forecast/report.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Notes the progress dialog as it shows: a short forecast may end, and its dialog close, before a timer
// that looks for the open dialog has fired.
class ProgressShown : public QObject {
public:
    ProgressShown() { qApp->installEventFilter(this); }
    ~ProgressShown() override { qApp->removeEventFilter(this); }
    QString Label;
    int Maximum = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QProgressDialog*>(watched)) {
                Label = dialog->labelText();
                Maximum = dialog->maximum();
            }
        }
        return false;
    }
};

class ForecastCommand : public ::testing::Test {
protected:
    void SetUp() override {
        session_.Frame().show();
        session_.Import(testing::ScratchCopy(scratch_, "test.txt"));
        session_.Play("play 0 1");
        session_.Reveal();
    }
    CCreaseby4View& View() { return session_.Frame().View(); }

    QTemporaryDir scratch_;
    ScriptedSession session_;
};

TEST_F(ForecastCommand, ShowsTheFinishedForecastOnItsPage) {
    ProgressShown shown;
    RunForecastCommand(session_.Frame(), 120);
    const QString label = shown.Label;
    const int maximum = shown.Maximum;
    EXPECT_EQ(label, kForecastProgressText);
    EXPECT_EQ(maximum, 120);
    ASSERT_EQ(View().m_nPage, ForecastPage);
    ASSERT_TRUE(View().m_pForecast);

    // The same forecast as the command line's from this state and the session's seed.
    ForecastRunOptions o;
    o.Runs = 120;
    o.Threads = 2;
    o.Seed = 7;
    std::string refusal;
    auto expected = PlayForecast(session_.Doc(), View().ForecastSetupNow(), o, refusal);
    ASSERT_TRUE(expected) << refusal;
    EXPECT_EQ(ReportTable(*View().m_pForecast), ReportTable(BuildReport(expected->Header, expected->Tally)));

    TextCanvas canvas;
    View().OnDraw(canvas);
    EXPECT_EQ(canvas.Line(1).find("  Series forecast: "), 0u) << canvas.Line(1);
    int bars = 0;
    for (const PlacedShape& s : canvas.Shapes()) bars += s.ShapeKind == PlacedShape::Kind::FilledRect;
    EXPECT_GE(bars, 1);

    // It prints like every other page. CREASEBY_PRINT_COPY=FILE.pdf and CREASEBY_SCREENSHOT_COPY=FILE.png
    // keep the printout and the window to look at.
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = scratch_.filePath("forecast.pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(session_.Frame().PrintTo(printer));
    if (!qEnvironmentVariableIsEmpty("CREASEBY_PRINT_COPY"))
        QFile::copy(pdf, qEnvironmentVariable("CREASEBY_PRINT_COPY"));
    if (!qEnvironmentVariableIsEmpty("CREASEBY_SCREENSHOT_COPY"))
        session_.Frame().grab().save(qEnvironmentVariable("CREASEBY_SCREENSHOT_COPY"));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Chance of winning")) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QString::fromStdString(View().m_pForecast->RunsLine)))
        << printed.toStdString();
}

TEST_F(ForecastCommand, ACancelledForecastChangesNothing) {
    const int32_t page = View().m_nPage;
    const uint64_t draws = session_.Doc().Rng.Draws();
    auto results = std::make_unique<Standings>(session_.Doc().Results);
    bool cancelled = false;
    testing::OnNextModal<QProgressDialog>([&](QProgressDialog& d) {
        QPushButton* cancel = d.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        cancel->click();
        cancelled = true;
    });
    session_.Trigger(kForecastCommandId);  // 10,000 runs: far more than the cancel needs to arrive
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(View().m_nPage, page);
    EXPECT_FALSE(View().m_pForecast);
    EXPECT_EQ(session_.Doc().Rng.Draws(), draws);
    EXPECT_EQ(std::memcmp(results.get(), &session_.Doc().Results, sizeof *results), 0);
}

TEST_F(ForecastCommand, EscapeClosesTheProgressAsCancelDoes) {
    const int32_t page = View().m_nPage;
    bool escaped = false;
    testing::OnNextModal<QProgressDialog>([&](QProgressDialog& d) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &press);
        escaped = true;
    });
    session_.Trigger(kForecastCommandId);  // 10,000 runs
    EXPECT_TRUE(escaped);
    EXPECT_EQ(View().m_nPage, page);
    EXPECT_FALSE(View().m_pForecast);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ForecastCommand, AStateThatCannotBeForecastGetsItsMessage) {
    session_.Trigger(kNewId);  // New: no player data
    session_.Prompts().ClearShown();
    const int32_t page = View().m_nPage;
    session_.Trigger(kForecastCommandId);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Caption, "Forecast");
    EXPECT_EQ(session_.Prompts().Shown()[0].Text,
              "A forecast needs player data: import a team data file or open a saved state first.");
    EXPECT_EQ(View().m_nPage, page);
}

}  // namespace
}  // namespace creaseby
