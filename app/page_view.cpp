#include "app/page_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/page_fonts.h"
#include "app/qt_canvas.h"
#include "view/story_page.h"
#include "view/view.h"

namespace creaseby {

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

DeviceFrame PageView::ScreenFrame() const {
    // A screen is as wide and high as it has pixels; without one, a common desktop size.
    QSize screen(1024, 768);
    if (const QScreen* s = this->screen()) screen = s->geometry().size();
    QRect client = viewport()->rect();
    return {screen.width(), screen.height(), {0, 0, client.width(), client.height()}};
}

void PageView::DrawPage(QPainter& painter) {
    // The whole page is erased and drawn again at every repaint.
    painter.fillRect(QRect(QPoint(0, 0), surface_->size()), Qt::white);
    if (!view_) return;
    QtCanvas canvas(painter, ScreenFrame());
    view_->OnDraw(canvas);
}

void PageView::RepaintNow(CCreaseby4View& view) {
    // The story's pages are as long as the match: the surface grows to hold them, and is the document's page
    // size again for every other page.
    const int lines = StoryPageLines(view);
    const int lineHeight = QFontMetrics(DefaultDeviceFont(surface_), surface_).lineSpacing();
    surface_->setFixedHeight(std::max(pageHeight_, lines * lineHeight));
    // The view has prepared the page; a window not on the screen yet paints it when it shows.
    const QWindow* window = surface_->window()->windowHandle();
    if (surface_->isVisible() && window && window->isExposed()) {
        surface_->repaint();
    } else {
        surface_->update();
    }
}

}  // namespace creaseby
