// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a state-of-play file opened as a user would, then played on and every page drawn.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "document/document.h"
#include "document/state_file_layout.h"
#include "fuzz/fuzz_session.h"

namespace {

// Where the data file's path lies in the file. The path names the records file that Open reads and that
// a damaged one is moved aside from; it is pointed into the scratch folder so that no input reaches a
// file elsewhere on the machine.
constexpr size_t kDataPathAt = 80012 + 1540;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace creaseby;
    using namespace creaseby::fuzz;
    static Scratch scratch;
    scratch.Empty();
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() >= kDataPathAt + kDataPathSize) {
        const std::string path = scratch.File("data.txt");
        std::memset(bytes.data() + kDataPathAt, 0, kDataPathSize);
        std::memcpy(bytes.data() + kDataPathAt, path.data(),
                    std::min<size_t>(path.size(), kDataPathSize - 1));
    }
    scratch.Write("season.ckt", bytes.data(), bytes.size());
    Session session;
    session.Run("open " + scratch.File("season.ckt"));
    if (session.Document().DataLoaded != 1) return 0;
    session.CheckSavedStateOpens();
    session.PlayAndDrawEveryPage();
    session.CheckSavedStateOpens();
    return 0;
}
