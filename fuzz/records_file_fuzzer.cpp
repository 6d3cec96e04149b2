// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a records file read when a bundled data set is imported, then played on and every page
// (the records pages among them) drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/records_file_layout.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace creaseby;
    using namespace creaseby::fuzz;
    static Scratch scratch;
    static const std::string players = SourceFile("data/first_class.txt");
    scratch.Empty();
    scratch.Write("data.txt", reinterpret_cast<const uint8_t*>(players.data()), players.size());
    scratch.Write("data2.rec", data, size);  // first-class data reads the file of form 2
    Session session;
    session.Run("import " + scratch.File("data.txt"));
    // A refused book has been kept aside and the import goes on with an empty one: only an accepted book
    // is worth playing on.
    auto book = std::make_unique<RecordsBook>();
    if (session.Document().DataLoaded != 1 ||
        !ReadRecordsImage(std::vector<uint8_t>(data, data + size), *book))
        return 0;
    session.PlayAndDrawEveryPage();
    return 0;
}
