// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/recovery_image.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "document/document.h"
#include "document/fixed_text.h"
#include "document/records_place.h"
#include "document/recovery_mark.h"
#include "document/state_file_layout.h"
#include "document/records_file_layout.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Bumped whenever a piece changes its shape: an image of another version is not restored.
constexpr uint32_t kRecoveryVersion = 1;

static_assert(std::is_trivially_copyable_v<MatchState>, "the match state is kept as its bytes");

// The view's state, in a fixed order.
template <typename View>
auto ViewFields(View& v) {
    return std::array{&v.m_nPage,
                      &v.m_nInningsShown,
                      &v.m_nInningsPlayed,
                      &v.m_bScorecardsAvailable,
                      &v.m_bNavigationFree,
                      &v.m_bAveragesMode,
                      &v.m_bCurrentAverages,
                      &v.m_nCurrentSide,
                      &v.m_nAveragesTeam,
                      &v.m_bTeamRecords,
                      &v.m_nRecordsTeam,
                      &v.m_nRecordsOpponent,
                      &v.m_bVersusOpponent,
                      &v.m_nLeadingPage,
                      &v.m_nFirstTeam,
                      &v.m_nSecondTeam,
                      &v.m_bSeriesInProgress,
                      &v.m_nMatchesPerSeries,
                      &v.m_bMatchPlayed,
                      &v.m_nCommentaryInnings};
}

// What identifies the records file on disk: gone, or its device, inode, size and time of change.
struct DiskNote {
    int64_t Values[5] = {0, 0, 0, 0, 0};
    bool operator==(const DiskNote&) const = default;
};

DiskNote NoteOfRecordsFile(const CCreaseby4Doc& doc) {
    DiskNote note;
    const std::string data = FixedText(doc.DataFilePath);
    if (data.empty()) return note;
    struct stat st {};
    if (::stat(PlaceOfRecords(data.c_str(), doc.MatchType).Path.c_str(), &st) != 0) return note;
    note.Values[0] = static_cast<int64_t>(st.st_dev);
    note.Values[1] = static_cast<int64_t>(st.st_ino);
    note.Values[2] = static_cast<int64_t>(st.st_size);
    note.Values[3] = static_cast<int64_t>(st.st_mtim.tv_sec);
    note.Values[4] = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return note;
}

void PutBytes(std::vector<uint8_t>& out, const void* from, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(from);
    out.insert(out.end(), bytes, bytes + size);
}

void PutPiece(std::vector<uint8_t>& out, const std::vector<uint8_t>& piece) {
    const uint32_t size = static_cast<uint32_t>(piece.size());
    PutBytes(out, &size, sizeof size);
    PutBytes(out, piece.data(), piece.size());
}

// Reads the image's pieces in turn; any that does not fit ends the reading.
class PieceReader {
public:
    explicit PieceReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool Take(void* to, size_t size) {
        if (bytes_.size() - at_ < size) return false;
        std::memcpy(to, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool Piece(std::vector<uint8_t>& piece) {
        uint32_t size = 0;
        if (!Take(&size, sizeof size) || bytes_.size() - at_ < size) return false;
        piece.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
        at_ += size;
        return true;
    }
    bool Skip(size_t size) {
        if (bytes_.size() - at_ < size) return false;
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> RecoveryImage(const CCreaseby4View& view) {
    const CCreaseby4Doc& doc = view.GetDocument();
    std::vector<uint8_t> out;
    PutBytes(out, kRecoveryMark, kRecoveryMarkSize);
    PutBytes(out, &kRecoveryVersion, sizeof kRecoveryVersion);
    auto stateImage = std::make_unique<StateImage>();
    CaptureState(doc, *stateImage);
    std::vector<uint8_t> state;
    WriteStateImage(*stateImage, state);
    PutPiece(out, state);
    std::vector<uint8_t> records;
    WriteRecordsImage(doc.Records, records);
    PutPiece(out, records);
    const DiskNote note = NoteOfRecordsFile(doc);
    PutBytes(out, &note, sizeof note);
    const uint32_t matchSize = sizeof(MatchState);
    PutBytes(out, &matchSize, sizeof matchSize);
    PutBytes(out, &doc.Match, sizeof doc.Match);
    for (const int32_t* field : ViewFields(view)) PutBytes(out, field, sizeof *field);
    return out;
}

std::unique_ptr<RecoveredSession> RestoreRecoveryImage(CCreaseby4View& view,
                                                       const std::vector<uint8_t>& image, std::string& why) {
    why = "it is not a recovery file of this version of Creaseby";
    if (!IsRecoveryFile(image)) return nullptr;
    PieceReader in(image);
    uint32_t version = 0, matchSize = 0;
    std::vector<uint8_t> state, records;
    DiskNote note;
    auto session = std::make_unique<RecoveredSession>();
    session->Records = std::make_unique<RecordsBook>();
    auto match = std::make_unique<MatchState>();
    const auto fields = ViewFields(view);
    int32_t values[std::tuple_size_v<decltype(fields)>];
    bool whole = in.Skip(kRecoveryMarkSize) && in.Take(&version, sizeof version) &&
                 version == kRecoveryVersion && in.Piece(state) && in.Piece(records) &&
                 in.Take(&note, sizeof note) && in.Take(&matchSize, sizeof matchSize) &&
                 matchSize == sizeof(MatchState) && in.Take(match.get(), sizeof(MatchState));
    for (int32_t& value : values) whole = whole && in.Take(&value, sizeof value);
    whole = whole && in.AtEnd();
    if (!whole) return nullptr;
    *session->Records = view.GetDocument().Records;
    if (!ReadRecordsImage(records, *session->Records)) {
        why = "its records book is damaged";
        return nullptr;
    }
    CCreaseby4Doc& doc = view.GetDocument();
    if (!doc.RestoreStateOfPlay(state)) {
        why = "its state of play is damaged";
        return nullptr;
    }
    // The last match, its scorecards and story, as the crashed session held them.
    doc.Match = *match;
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
    view.m_nWatchBalls = -1;
    session->RecordsChangedOnDisk = !(NoteOfRecordsFile(doc) == note);
    return session;
}

void KeepRecoveredRecords(CCreaseby4View& view, const RecoveredSession& session) {
    view.GetDocument().Records = *session.Records;
}

}  // namespace creaseby
