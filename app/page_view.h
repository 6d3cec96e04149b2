// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling view: a page surface of the document's page size (700 x 900 pixels) in a scroll area,
// painted by the view's OnDraw through a QtCanvas (which only draws), and repainted at once when a command
// asks.
#pragma once

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <memory>

#include "app/qt_canvas.h"
#include "platform/repainter.h"

namespace creaseby {

class CCreaseby4View;

// The screen as a device for the page: a screen of screenSize device-independent pixels at pixelRatio device
// pixels each, and a client area of the given size.
DeviceFrame ScreenDeviceFrame(QSize screenSize, qreal pixelRatio, QSize client);

class PageView : public QScrollArea, public Repainter {
    Q_OBJECT
public:
    PageView(int pageWidth, int pageHeight, QWidget* parent);

    void SetView(CCreaseby4View* view) { view_ = view; }
    void RepaintNow(CCreaseby4View& view) override;
    // The screen, as it stands now, for the page's layout.
    Canvas* PageDevice() override;

    // The screen as a device: its size in pixels and the view's client rectangle (the visible part).
    DeviceFrame ScreenFrame() const;
    // Draws the current page on the surface's painter.
    void DrawPage(QPainter& painter);
    // How many times a command has had the page drawn.
    int Repaints() const { return repaints_; }

signals:
    // A command had the page drawn anew.
    void PageShown();

private:
    void FitSurface(int height);
    void ShowPageEnd();
    class Surface;
    Surface* surface_;
    CCreaseby4View* view_ = nullptr;
    int pageHeight_;
    int drawnBottom_ = 0;  // how far down the prepared page reaches
    QImage scratch_;
    std::unique_ptr<QPainter> measurePainter_;
    std::unique_ptr<QtCanvas> measure_;
    int repaints_ = 0;
};

}  // namespace creaseby
