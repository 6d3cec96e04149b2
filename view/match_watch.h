// SPDX-License-Identifier: GPL-3.0-or-later
// Watching the match just played unfold ball by ball. The match has been played whole already: the watch
// only decides how much of it the scorecard and the commentary show, so pausing or skipping changes nothing
// else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby {

class CCreaseby4View;

class MatchWatch {
public:
    explicit MatchWatch(CCreaseby4View& view) : view_(view) {}

    // Shows the scorecard of the first innings before its first ball; false when the match has no story.
    bool Start();
    // Shows the next balls, at most to the end of the innings in progress; the next step after an innings'
    // last ball goes on to the next innings. After the match's last ball the whole match is shown.
    void Step(int32_t balls);
    // To the last ball of the innings shown.
    void SkipInnings();
    // The whole match, as if the watch had never started.
    void Finish();

    bool Watching() const;
    int32_t Shown() const;  // deliveries shown
    // The commentary of the innings shown, up to the last ball shown.
    std::vector<std::string> CommentaryLines() const;

private:
    int32_t InningsAt(int32_t delivery) const;
    void Show(int32_t balls);

    CCreaseby4View& view_;
};

}  // namespace creaseby
