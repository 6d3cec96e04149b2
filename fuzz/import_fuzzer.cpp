// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a player data file imported as a user would, then played on and every page drawn.
#include <cstddef>
#include <cstdint>

#include "document/document.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace creaseby::fuzz;
    static Scratch scratch;
    scratch.Empty();
    scratch.Write("data.txt", data, size);
    Session session;
    session.Run("import " + scratch.File("data.txt"));
    if (session.Document().DataLoaded != 1) return 0;
    session.CheckSavedStateOpens();
    session.PlayAndDrawEveryPage();
    session.CheckSavedStateOpens();
    return 0;
}
