// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the current page drawn on an A4 portrait printer (a PDF file), laid out with the printer's
// column unit and fonts, and read back from the PDF.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <map>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/dialogs/shown_text.h"
#include "app/main_frame.h"
#include "app/page_fonts.h"
#include "app/qt_canvas.h"
#include "app/tests/frame_test_support.h"
#include "view/page_geometry.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby {
namespace {

QString Collapsed(QString text) {
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

// The page's lines as the text canvas lays them out: the texts written at one height, left to right.
QStringList PageLines(CCreaseby4View& view) {
    TextCanvas canvas;
    view.OnDraw(canvas);
    std::map<int, std::map<int, QString>> rows;
    for (const PlacedText& placed : canvas.Placed()) rows[placed.Y][placed.X] += ShownText(placed.Text);
    QStringList lines;
    for (const auto& [y, texts] : rows) {
        QString line;
        for (const auto& [x, text] : texts) line += text + " ";
        if (!Collapsed(line).isEmpty()) lines << Collapsed(line);
    }
    return lines;
}

void UseA4Portrait(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

TEST(Printing, APortraitPrinterLaysThePageOutWithItsOwnUnitAndFonts) {
    QTemporaryDir scratch;
    QPrinter printer(QPrinter::HighResolution);
    UseA4Portrait(printer, scratch.filePath("probe.pdf"));
    ASSERT_EQ(printer.resolution(), 1200);
    QPainter painter(&printer);
    QtCanvas canvas(painter, {printer.pageLayout().paintRectPixels(1200).width(),
                              printer.pageLayout().paintRectPixels(1200).height(),
                              {0, 0, 700, 500}});
    // 190 mm of printable width at 1200 dots an inch, as near as the page size's points give it.
    EXPECT_NEAR(canvas.DeviceWidth(), 8976, 12);
    EXPECT_TRUE(canvas.IsPortrait());
    PageGeometry g = MeasurePage(canvas);
    EXPECT_EQ(g.u, 70);
    EXPECT_EQ(g.TableFont.Height, 140);
    EXPECT_EQ(g.TitleFont.Height, 350);
    EXPECT_EQ(g.TextFont.Height, 280);
    // The fonts are that tall on the printer, in device units.
    for (const FontSpec& font : {g.TableFont, g.TitleFont, g.TextFont}) {
        EXPECT_NEAR(QFontMetrics(PageFont(font, &printer), &printer).height(), font.Height, 2) << font.Face;
    }
    // The default font is a sixth of an inch on paper too.
    EXPECT_NEAR(canvas.DefaultLineHeight(), 200, 40);
}

TEST(Printing, AScorecardPrintedToPdfHoldsThePageLinesInOrder) {
    QTemporaryDir scratch;
    ScriptedSession session;
    session.Frame().show();
    session.Import(testing::ScratchCopy(scratch, "test.txt"));
    session.Play("play 0 1");
    session.Trigger(kContinueId);  // the first innings
    ASSERT_EQ(session.Frame().View().m_nPage, Scorecard);

    QPrinter printer(QPrinter::HighResolution);
    QString pdf = scratch.filePath("scorecard.pdf");
    UseA4Portrait(printer, pdf);
    ASSERT_TRUE(session.Frame().PrintTo(printer));
    // CREASEBY_PRINT_COPY=FILE.pdf keeps the printout to look at.
    if (!qEnvironmentVariableIsEmpty("CREASEBY_PRINT_COPY"))
        QFile::copy(pdf, qEnvironmentVariable("CREASEBY_PRINT_COPY"));

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    QString printed = Collapsed(QString::fromUtf8(text.readAllStandardOutput()));
    QStringList lines = PageLines(session.Frame().View());
    ASSERT_GT(lines.size(), 20);
    qsizetype at = 0;
    for (const QString& line : lines) {
        qsizetype found = printed.indexOf(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line.toStdString()
                            << "\nin: " << printed.toStdString();
        at = found + line.size();
    }

    QProcess fonts;
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    QString used = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(used.contains("LiberationMono")) << used.toStdString();
}

}  // namespace
}  // namespace creaseby
