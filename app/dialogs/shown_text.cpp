#include "app/dialogs/shown_text.h"

#include "view/characters.h"

namespace creaseby {

QString ShownText(const std::string& bytes) {
    std::string utf8;
    for (const std::string& c : SplitCharacters(bytes)) utf8 += c;
    return QString::fromStdString(utf8);
}

}  // namespace creaseby
