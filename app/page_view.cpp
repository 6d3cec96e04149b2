// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/qt_canvas.h"
#include "view/view.h"

namespace creaseby {

namespace {

// Paper left below a page's last line when its end is brought into view.
constexpr int kPageEndMargin = 16;

}  // namespace

class PageView::Surface : public QWidget {
public:
    Surface(PageView& owner, int width, int height) : QWidget(&owner), owner_(owner) {
        // The page scrolls within 700 x 900 pixels; a larger window shows (and repaints) all of its client
        // area, as the page is laid out on the client rectangle.
        setMinimumSize(width, height);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_.DrawPage(painter);
    }

private:
    PageView& owner_;
};

PageView::PageView(int pageWidth, int pageHeight, QWidget* parent)
    : QScrollArea(parent), pageHeight_(pageHeight) {
    surface_ = new Surface(*this, pageWidth, pageHeight);
    setWidget(surface_);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
}

DeviceFrame ScreenDeviceFrame(QSize screenSize, qreal pixelRatio, QSize client) {
    // The page is painted in device-independent pixels, where u is 8 and the line height that of a
    // sixth-of-an-inch font at 96 dpi. The table font follows the screen's width in its own pixels: the
    // width the page would see at a scale of 1, so that at any scale every font and position keep the
    // proportions they have there, and only grow sharper.
    const qreal ratio = pixelRatio > 0 ? pixelRatio : 1;
    const int width = static_cast<int>(std::lround(screenSize.width() * ratio));
    const int height = static_cast<int>(std::lround(screenSize.height() * ratio));
    return {width, height, {0, 0, client.width(), client.height()}};
}

DeviceFrame PageView::ScreenFrame() const {
    // Without a screen, a common desktop size.
    QSize screen(1024, 768);
    qreal ratio = 1;
    if (const QScreen* s = this->screen()) {
        screen = s->geometry().size();
        ratio = s->devicePixelRatio();
    }
    return ScreenDeviceFrame(screen, ratio, viewport()->size());
}

void PageView::DrawPage(QPainter& painter) {
    // The whole page is erased and drawn again at every repaint.
    painter.fillRect(QRect(QPoint(0, 0), surface_->size()), Qt::white);
    if (!view_) return;
    QtCanvas canvas(painter, ScreenFrame());
    view_->OnDraw(canvas);
}

void PageView::FitSurface(int height) {
    // The scroll offset is kept across a change of page while the new page is that tall; a shorter page
    // shows its end. The scroll bar's range is brought up to date at once, not at the next layout pass.
    const int offset = verticalScrollBar()->value();
    surface_->setFixedHeight(height);
    surface_->resize(surface_->width(), height);
    const int last = std::max(0, height - viewport()->height());
    verticalScrollBar()->setRange(0, last);
    verticalScrollBar()->setValue(std::min(offset, last));
}

Canvas* PageView::PageDevice() {
    // A painter on a scratch image of the screen's resolution measures the fonts; nothing is drawn on it.
    measure_.reset();
    measurePainter_.reset();
    scratch_ = QImage(1, 1, QImage::Format_RGB32);
    constexpr double kInchesPerMetre = 1 / 0.0254;
    scratch_.setDotsPerMeterX(static_cast<int>(surface_->logicalDpiX() * kInchesPerMetre));
    scratch_.setDotsPerMeterY(static_cast<int>(surface_->logicalDpiY() * kInchesPerMetre));
    measurePainter_ = std::make_unique<QPainter>(&scratch_);
    measure_ = std::make_unique<QtCanvas>(*measurePainter_, ScreenFrame());
    return measure_.get();
}

void PageView::RepaintNow(CCreaseby4View& view) {
    ++repaints_;
    // The surface is the document's page size, or as long as the page laid out for the screen when that
    // runs further (the story's pages run as long as the match).
    drawnBottom_ = view.PreparedPage().Bottom();
    FitSurface(std::max(pageHeight_, drawnBottom_ + kPageEndMargin));
    const QWindow* window = surface_->window()->windowHandle();
    if (surface_->isVisible() && window && window->isExposed()) {
        surface_->repaint();
    } else {
        // A window not on the screen yet paints the prepared page when it shows.
        surface_->update();
    }
    ShowPageEnd();
    emit PageShown();
}

void PageView::ShowPageEnd() {
    // A page whose contents end above the part shown is scrolled back until its last line is at the
    // bottom of the window (or the page is at its top), never left showing blank paper.
    QScrollBar& bar = *verticalScrollBar();
    const int end = std::min(surface_->height(), drawnBottom_ + kPageEndMargin);
    const int last = std::max(0, end - viewport()->height());
    if (bar.value() > last) bar.setValue(last);
}

}  // namespace creaseby
