// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a Cricsheet match file converted into player data. What the converter writes must import
// without a word; it is then played on as a user would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cricsheet/conversion.h"
#include "document/document.h"
#include "document/file_io.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace creaseby::fuzz;
    using creaseby::cricsheet::ConversionOutcome;
    static Scratch scratch;
    scratch.Empty();
    scratch.Write("match.json", data, size);
    creaseby::cricsheet::ConversionRequest request;
    request.Sources = {scratch.File("match.json")};
    // A couple of the realism report's matches: its code is fuzzed too, at little cost an input.
    request.RealismMatches = 2;
    creaseby::cricsheet::ConversionResult result = creaseby::cricsheet::ConvertMatchFiles(request);
    if (result.Outcome != ConversionOutcome::Made) return 0;
    const std::string players = scratch.File("players.txt");
    if (!creaseby::ReplaceFile(players, std::vector<uint8_t>(result.FileText.begin(), result.FileText.end())))
        std::abort();
    Session session;
    session.Run("import " + players);
    // Player data the converter made and the import refuses is a fault of the converter.
    if (session.Document().DataLoaded != 1 || session.Document().ImportFailed != 0) std::abort();
    session.PlayAndDrawEveryPage();
    return 0;
}
