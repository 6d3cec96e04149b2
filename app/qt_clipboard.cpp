// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/dialogs/shown_text.h"

namespace creaseby {

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ShownText(text));
}

}  // namespace creaseby
