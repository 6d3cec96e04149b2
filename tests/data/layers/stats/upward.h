// SPDX-License-Identifier: GPL-3.0-or-later
// For the layer test: a statistics header reaching up to the view, which the test must refuse.
#pragma once

#include "view/view.h"
