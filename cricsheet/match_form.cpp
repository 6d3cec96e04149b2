// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/match_tally.h"

namespace creaseby::cricsheet {

MatchForm FormOf(const MatchTally& match) {
    const std::string& type = match.MatchType;
    if (type == "Test") return MatchForm::Test;
    if (type == "MDM") return MatchForm::FirstClass;
    if (type == "T20" || type == "IT20") return MatchForm::T20;
    // An ODI is 50 overs a side unless the file says otherwise; another one-day match only when it says so.
    if (type == "ODI" && (match.Overs == 0 || match.Overs == 50)) return MatchForm::OneDay;
    if (type == "ODM" && match.Overs == 50) return MatchForm::OneDay;
    return MatchForm::None;
}

}  // namespace creaseby::cricsheet
