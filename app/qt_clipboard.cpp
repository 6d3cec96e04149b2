#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/qt_canvas.h"

namespace creaseby {

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(DisplayText(text));
}

}  // namespace creaseby
