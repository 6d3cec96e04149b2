// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas: the page fonts by face and cell height, alignment, colours and the texts as shown.
#include "app/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "app/dialogs/shown_text.h"
#include "app/page_fonts.h"

namespace creaseby {
namespace {

// Checks fonts and drawing by working on images in memory and reading back metrics or pixels.
// Paper gives the image a fixed resolution, so sizes do not depend on the screen. PageFont takes
// that image as its device, while QtCanvas draws through a painter opened on it. InkColumns then
// finds where text of one colour landed.
QImage Paper(int width = 400, int height = 100) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dots an inch
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The columns holding ink of the given colour.
std::pair<int, int> InkColumns(const QImage& image, QRgb colour) {
    // These starting values lie outside the image, so a colour that is not found gives a left edge
    // greater than the right one, (400, -1) on the default paper.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only the exact colour counts. Smoothed edge pixels are blends with the paper and are
            // passed over, hence the small tolerances in the checks.
            if (image.pixel(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

TEST(QtCanvas, ThePagesFacesAreTheirMetricCompatibleStandIns) {
    QImage paper = Paper();
    EXPECT_EQ(QFontInfo(PageFont({"Courier", 16, 400, false}, &paper)).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(PageFont({"Times New Roman", 20, 400, true}, &paper)).family(), "Liberation Serif");
    EXPECT_TRUE(QFontInfo(PageFont({"Times New Roman", 32, 400, true}, &paper)).italic());
}

TEST(QtCanvas, AFontsHeightIsItsCellHeightInDeviceUnits) {
    QImage paper = Paper();
    for (int height : {8, 15, 20, 32, 74, 185}) {
        for (const char* face : {"Courier", "Times New Roman"}) {
            QFont font = PageFont({face, height, 400, false}, &paper);
            EXPECT_NEAR(QFontMetrics(font, &paper).height(), height, 1) << face << " " << height;
        }
    }
}

TEST(QtCanvas, TextStandsBelowItsPointAndCentredTextAroundIt) {
    QImage paper = Paper();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&paper);
        QtCanvas canvas(painter, {1024, 768, {0, 0, 400, 100}});
        canvas.SelectFont({"Courier", 20, 400, false});
        canvas.SetTextColour({255, 0, 0});
        canvas.TextOut(40, 10, "MMMM");
        canvas.SetTextColour({0, 0, 255});
        canvas.SetTextAlign(TextAlign::CentreTop);
        canvas.TextOut(300, 10, "MMMM");
        // Courier has a fixed pitch, so four letters are four times as wide as one, give or take
        // rounding.
        EXPECT_NEAR(canvas.TextExtent("MMMM").Width, 4 * canvas.TextExtent("M").Width, 2);
    }
    auto [redLeft, redRight] = InkColumns(paper, qRgb(255, 0, 0));
    EXPECT_NEAR(redLeft, 40, 2);
    auto [blueLeft, blueRight] = InkColumns(paper, qRgb(0, 0, 255));
    EXPECT_NEAR((blueLeft + blueRight) / 2, 300, 2);
    EXPECT_NEAR(blueRight - blueLeft, redRight - redLeft, 1);
    // Nothing is drawn above the point the text was written at.
    for (int x = 0; x < paper.width(); ++x) {
        for (int y = 0; y < 10; ++y) EXPECT_EQ(paper.pixel(x, y), qRgb(255, 255, 255));
    }
}

TEST(QtCanvas, TheDefaultFontIsASixthOfAnInch) {
    QImage paper = Paper();
    QPainter painter(&paper);
    QtCanvas canvas(painter, {1024, 768, {0, 0, 400, 100}});
    // At 96 dots an inch a sixth is 16 pixels; up to 19 is accepted for the font's own line
    // height.
    EXPECT_GE(canvas.DefaultLineHeight(), 16);
    EXPECT_LE(canvas.DefaultLineHeight(), 19);
    EXPECT_FALSE(canvas.IsPortrait());
}

TEST(QtCanvas, TextsShowAsUtf8OrElseAsWindows1252) {
    EXPECT_EQ(ShownText("Ren\xc3\xa9 Dupr\xc3\xa9"), QString::fromUtf8("René Dupré"));
    // The byte E9 followed by a space is not valid UTF-8, so the text is read as Windows-1252,
    // where E9 is é and 80 is the euro sign.
    EXPECT_EQ(ShownText("Ren\xe9 \x80"), QString::fromUtf8("René €"));
    EXPECT_EQ(ShownText("plain"), "plain");
}

}  // namespace
}  // namespace creaseby
