// SPDX-License-Identifier: GPL-3.0-or-later
// The last match told ball by ball: a line per delivery and a summary at the end of each over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby {

class CCreaseby4Doc;

struct CommentaryLine {
    std::string Text;
    bool OverSummary = false;  // the end of an over, drawn as a heading
};

// "23.4 Fitchmere to Quillhurst, FOUR, 112/3" for each delivery of the innings, and after each over (also
// one the innings ended in) "End of over 24: 7 runs, 112/3, Fitchmere 5-1-23-2". Empty when the story has
// no deliveries of that innings. Only the deliveries before upTo in the story are told (a match being
// watched); an over still going on has no summary yet.
std::vector<CommentaryLine> BuildCommentary(const CCreaseby4Doc& doc, int32_t innings,
                                            int32_t upTo = 1 << 30);

// "112/3", or "245 all out" after the tenth wicket.
std::string ScoreText(int32_t runs, int32_t wickets);

}  // namespace creaseby
