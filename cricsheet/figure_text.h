// SPDX-License-Identifier: GPL-3.0-or-later
// The converter writes its figures as every player data file carries them.
#pragma once

#include "document/figure_text.h"

namespace creaseby::cricsheet {

using creaseby::FigureText;
using creaseby::kFigureWidth;

}  // namespace creaseby::cricsheet
