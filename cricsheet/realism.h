// SPDX-License-Identifier: GPL-3.0-or-later
// How close a converted file plays to the real matches it was made from: plain matches played from it on a
// document of their own, their aggregates and leading players set beside the real ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cricsheet/conversion_steps.h"
#include "cricsheet/realism_figures.h"

namespace creaseby::cricsheet {

// The real matches' aggregates, of whole matches only: super overs are not innings, and a match decided by
// a rain rule or without a result is left out.
MatchAggregates RealAggregates(const std::vector<const MatchTally*>& matches);

// The overs a side the matches are played at: 20 for T20, the overs most of the one-day matches have (50
// when they do not say), 0 for whole multi-day matches.
int RealismOvers(const MatchSelection& selection);

// Plays `matches` plain matches from the player data file's text, every ordered pair of the teams in turn
// with elevens the computer picks, on a document whose generator starts from seed; Played is false when the
// file does not import or fewer than two teams can field a side.
RealismFigures MeasureRealism(const MatchSelection& selection, const std::vector<WrittenTeam>& teams,
                              const std::string& fileText, int matches, uint32_t seed);

// The report: the aggregates side by side, then the leading players' table with its rank correlations.
std::string RealismText(const RealismFigures& figures, MatchForm form);

// Spearman's rank correlation of the pairs (ties take their mean rank).
double RankCorrelationOf(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace creaseby::cricsheet
