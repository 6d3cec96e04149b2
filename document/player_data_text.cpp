// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of the player data format: values with their places, the import's verdict and every
// problem found on the way.
#include "document/player_data_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "document/figure_text.h"
#include "document/file_io.h"
#include "document/number_text.h"

namespace creaseby {
namespace {

constexpr int kPreambleLimit = 2001;  // the "$" must be among the first 2001 characters
constexpr int kCountWidth = 9;
constexpr int kTeamNameWidth = 22;
constexpr int kSelectableNameLength = 20;  // longest team name the team-selection dialog hands back

constexpr int kEnd = -1;
constexpr int kLongestCounted = 1000;  // how far past its width an overlong value is measured
// Far more than the import ever reads: at most 2001 characters of preamble and 6,927 values of at most 23
// characters, each character at most two bytes.
constexpr size_t kLongestRead = size_t{1} << 20;

// Characters as the import reads them: a carriage return and line feed pair is one line feed. Each
// character carries the place of its first byte. A copy reads ahead without moving the original.
class Cursor {
public:
    struct Char {
        int Code = kEnd;
        TextPlace Place;
    };

    explicit Cursor(const std::vector<uint8_t>& bytes) : bytes_(&bytes) {}

    Char Next() {
        if (pushedCount_ > 0) return pushed_[--pushedCount_];
        if (ended_) return {kEnd, place_};
        Char c = Raw();
        if (c.Code == kEnd) {
            ended_ = true;
            return c;
        }
        if (c.Code != '\r') return c;
        Char after = Raw();
        if (after.Code == '\n') return {'\n', c.Place};
        if (after.Code == kEnd) {
            ended_ = true;
        } else {
            Unread(after);
        }
        return c;
    }
    void Unread(Char c) { pushed_[pushedCount_++] = c; }

    // The place of the character Next would give.
    TextPlace Here() const { return pushedCount_ > 0 ? pushed_[pushedCount_ - 1].Place : place_; }
    size_t Offset() const { return offset_; }

private:
    Char Raw() {
        if (offset_ >= bytes_->size()) return {kEnd, place_};
        Char c{(*bytes_)[offset_++], place_};
        if (c.Code == '\n') {
            ++place_.Line;
            place_.Column = 1;
        } else {
            ++place_.Column;
        }
        return c;
    }

    const std::vector<uint8_t>* bytes_;
    size_t offset_ = 0;
    TextPlace place_;
    bool ended_ = false;
    // Characters read ahead: one after a lone carriage return, and one a value did not use.
    Char pushed_[2];
    int pushedCount_ = 0;
};

bool IsBlank(int c) {
    return c == '\n' || c == ' ' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

// A value's text as a message shows it: in quotes, with line breaks and other control characters escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A name shown beside a team's or player's number, "(North)"; nothing for an empty name.
std::string NameAside(const std::string& name) {
    std::string shown;
    for (unsigned char c : ImportedName(name)) shown += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return shown.empty() ? "" : " (" + shown + ")";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What follows the number a count (atoi) or a figure (atof) reads from the text, past blanks: the part the
// conversion ignores. Empty when the text is a number and nothing else, or holds no number at all.
std::string IgnoredAfterNumber(const std::string& text, bool figure) {
    size_t i = 0;
    while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (figure && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return "";
    if (figure && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    size_t end = text.size();
    while (end > i && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(i, end - i);
}

bool HasNonBlank(const std::string& text) {
    for (unsigned char c : text) {
        if (!IsBlank(c)) return true;
    }
    return false;
}

std::string FormatFigure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Plural(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Reading {
public:
    explicit Reading(const std::vector<uint8_t>& bytes) : cursor_(bytes) {}

    PlayerDataText Run() {
        if (!ReadPreamble()) return Finish();
        ReadCounts();
        if (!stopped_) ReadTeams();
        return Finish();
    }

private:
    bool ReadPreamble() {
        for (int read = 0; read < kPreambleLimit; ++read) {
            Cursor::Char c = cursor_.Next();
            if (c.Code == kEnd) {
                Refuse(ImportVerdict::NotRecognised, ProblemField::File, {},
                       out_.Preamble.empty() ? "the file is empty: it is not player data"
                                             : "the file ends before a \"$\": it is not player data");
                return SkipValuesOfUnrecognised();
            }
            out_.Preamble += static_cast<char>(c.Code);
            if (c.Code == '$') {
                out_.ValuesOffset = cursor_.Offset();
                return true;
            }
        }
        Refuse(
            ImportVerdict::NotRecognised, ProblemField::File, {},
            "no \"$\" among the first 2001 characters: it is not player data (the \"$\" ends the free text "
            "at the start of the file)");
        return SkipValuesOfUnrecognised();
    }

    // The import still reads and keeps the two counts of a file it does not recognise; they say nothing then.
    bool SkipValuesOfUnrecognised() {
        out_.Form = Read(kCountWidth, "");
        out_.TeamCount = Read(kCountWidth, "");
        out_.ValuesTaken = 2;
        pendingShift_ = -1;
        stopped_ = true;
        return false;
    }

    void ReadCounts() {
        out_.Form = Read(kCountWidth, "the form of cricket", ProblemField::Form);
        const int32_t form = CountOf(out_.Form);
        if (form < 1 || form > 3) {
            formKnown_ = false;
            Refuse(ImportVerdict::NotRecognised, ProblemField::Form, out_.Form,
                   "the form of cricket is " + Quoted(out_.Form.Text) +
                       ": it must be 1 (one-day), 2 (first-class) or 3 (test)");
        }
        oneDay_ = form == 1;
        out_.TeamCount = Read(kCountWidth, "the number of teams", ProblemField::TeamCount);
        const int32_t teams = CountOf(out_.TeamCount);
        if (form < 1 || form > 3) out_.ValuesTaken = 2;
        if (teams < 0 || teams > kMaxTeams) {
            Refuse(ImportVerdict::NotRecognised, ProblemField::TeamCount, out_.TeamCount,
                   "the number of teams is " + Quoted(out_.TeamCount.Text) + ", which reads as " +
                       std::to_string(teams) + ": it must be 0 to 25");
            stopped_ = true;
        }
    }

    void ReadTeams() {
        const int teams = CountOf(out_.TeamCount);
        if (teams == 0)
            AddWarning(ProblemField::TeamCount, out_.TeamCount, -1, -1, -1, "the file has no teams");
        for (int t = 0; t < teams && !stopped_; ++t) {
            TeamText& team = out_.Teams.emplace_back();
            const std::string teamNumber = "team " + std::to_string(t + 1);
            team.Name = Read(kTeamNameWidth, "the name of " + teamNumber, ProblemField::TeamName, t);
            if (team.Name.AtEnd && !endNoted_) {
                endNoted_ = true;
                AddWarning(ProblemField::Team, team.Name, t, -1, -1,
                           "the file ends at " + teamNumber + " of the " + std::to_string(teams) +
                               " it announces: " +
                               (t + 1 == teams ? "that team has"
                                               : "teams " + std::to_string(t + 1) + " to " +
                                                     std::to_string(teams) + " have") +
                               " no players");
            }
            const std::string teamName = teamNumber + NameAside(team.Name.Text);
            team.Count =
                Read(kCountWidth, "the number of players of " + teamName, ProblemField::PlayerCount, t);
            const int32_t players = CountOf(team.Count);
            if (players < 0 || players > kMaxPlayers) {
                Refuse(ImportVerdict::NotRecognised, ProblemField::PlayerCount, team.Count, t, -1, -1,
                       "the number of players of " + teamName + " is " + Quoted(team.Count.Text) +
                           ", which reads as " + std::to_string(players) + ": it must be 0 to 25");
                stopped_ = true;
                break;
            }
            for (int p = 0; p < players && !stopped_; ++p) ReadPlayer(team, t, p, teamName);
            if (!stopped_ && !team.Name.AtEnd) CheckTeam(team, t, teamName);
        }
        if (!stopped_) NoteTextAfterTheEnd();
    }

    // What follows the last value read is never read: a sign that a count says less than the file holds.
    void NoteTextAfterTheEnd() {
        Cursor ahead = cursor_;
        for (Cursor::Char c = ahead.Next(); c.Code != kEnd; c = ahead.Next()) {
            if (IsBlank(c.Code)) continue;
            ValueText at;
            at.Shown = c.Place;
            AddWarning(ProblemField::File, at, -1, -1, -1,
                       "the text from here on is not read: it follows the last value the counts announce");
            return;
        }
    }

    void ReadPlayer(TeamText& team, int t, int p, const std::string& teamName) {
        PlayerText& player = team.Players.emplace_back();
        const std::string playerNumber = "player " + std::to_string(p + 1);
        player.Name = Read(kPlayerNameWidth, "the name of " + playerNumber + " of " + teamName,
                           ProblemField::PlayerName, t, p);
        const std::string whose = playerNumber + NameAside(player.Name.Text) + " of " + teamName;
        for (int f = 0; f < kFigureCount; ++f) {
            const std::string what =
                "figure " + std::to_string(f + 1) + " (" + FigureLabel(f) + ") of " + whose;
            ValueText& figure = player.Figures[f] = Read(kFigureWidth, what, ProblemField::Figure, t, p, f);
            if (FigureOf(figure) != 0.0 || figure.Text == "0") continue;
            // A figure missing at the end of the file: every value after it would be missing too.
            if (figure.AtEnd && !HasNonBlank(figure.Text)) {
                Refuse(
                    ImportVerdict::MayContainErrors, ProblemField::Figure, figure, t, p, f,
                    "the file ends before " + what + ": the import refuses a file that ends inside a player");
                stopped_ = true;
                return;
            }
            Refuse(ImportVerdict::MayContainErrors, ProblemField::Figure, figure, t, p, f,
                   what + " " + WhyNotZero(figure.Text));
        }
    }

    static std::string WhyNotZero(const std::string& text) {
        if (text.empty()) return "is empty: a zero must be written as 0";
        std::string inner = text;
        inner.erase(0, inner.find_first_not_of(" \t\n\r\v\f"));
        if (inner == "0")
            return "has a line break or blank before its 0: a zero must be written exactly as 0";
        if (inner.find_first_of("0123456789") == std::string::npos)
            return "is " + Quoted(text) + ", which is not a number";
        return "is " + Quoted(text) + ", which reads as 0: a zero must be written exactly as 0";
    }

    void NameWarnings(const ValueText& name, int t, int p, const std::string& whose, const char* what) {
        const ProblemField field = p < 0 ? ProblemField::TeamName : ProblemField::PlayerName;
        const std::string kept = ImportedName(name.Text);
        if (kept.empty()) {
            AddWarning(field, name, t, p, -1, whose + " has an empty name");
        } else if (kept.find_first_of("\n\r\t") != std::string::npos) {
            AddWarning(
                field, name, t, p, -1,
                std::string(what) + " of " + whose + ", " + Quoted(kept) + ", holds a line break or tab");
        }
    }

    // The warnings that leave a team one the program cannot put in the field, or not as its writer meant.
    void CheckTeam(const TeamText& team, int t, const std::string& teamName) {
        const std::string name = ImportedName(team.Name.Text);
        if (static_cast<int>(name.size()) > kSelectableNameLength)
            AddWarning(ProblemField::TeamName, team.Name, t, -1, -1,
                       "the name of " + teamName + " is " + std::to_string(name.size()) +
                           " characters long: the team-selection dialog takes at most 20, so the team cannot "
                           "be chosen to play");
        NameWarnings(team.Name, t, -1, teamName, "its name");
        const int players = static_cast<int>(team.Players.size());
        int keepers = 0, bowlers = 0;
        for (int p = 0; p < players; ++p) {
            const ValueText* f = team.Players[p].Figures;
            const std::string player =
                "player " + std::to_string(p + 1) + NameAside(team.Players[p].Name.Text) + " of " + teamName;
            NameWarnings(team.Players[p].Name, t, p, player, "the name");
            for (int q = 0; q < p; ++q) {
                const std::string name = ImportedName(team.Players[p].Name.Text);
                if (!name.empty() && ImportedName(team.Players[q].Name.Text) == name) {
                    AddWarning(ProblemField::PlayerName, team.Players[p].Name, t, p, -1,
                               player + " has the same name as player " + std::to_string(q + 1) +
                                   ": the records and averages cannot tell them apart");
                    break;
                }
            }
            const double order = FigureOf(f[BowlingOrder]);
            if (order < 0 && std::trunc(order) != -1)
                AddWarning(ProblemField::Figure, f[BowlingOrder], t, p, BowlingOrder,
                           "figure 8 (bowling order) of " + player + " is " + f[BowlingOrder].Text +
                               ": a wicket-keeper is marked -1");
            const double matches = FigureOf(f[Matches]);
            const double overs = FigureOf(f[Overs]);
            const bool keeper = std::trunc(FigureOf(f[BowlingOrder])) < 0.0;
            if (keeper) ++keepers;
            if (overs > 0 && matches == 0) {
                AddWarning(ProblemField::Figure, f[Overs], t, p, Overs,
                           "player " + std::to_string(p + 1) + NameAside(team.Players[p].Name.Text) + " of " +
                               teamName + " has bowled " + f[Overs].Text +
                               " overs in 0 matches: he is taken " + "as not bowling");
            }
            // A bowler, as the team selections count them: at least one over a match (career overs over
            // matches, cut to a whole number), and not the side's wicket-keeper.
            if (!keeper && overs > 0 && matches != 0 && std::trunc(overs / matches) > 0) ++bowlers;
        }
        if (players < kElevenSize)
            AddWarning(ProblemField::Team, team.Name, t, -1, -1,
                       teamName + " has " + Plural(players, "player", "players") +
                           ": a side needs 11, so the team cannot play");
        // A team without players needs no more said about it.
        if (players == 0) return;
        if (keepers == 0)
            AddWarning(ProblemField::Team, team.Name, t, -1, -1,
                       teamName +
                           " has no wicket-keeper (a player with bowling order, figure 8, of -1), so " +
                           "the computer cannot pick its side");
        const int needed = oneDay_ ? 5 : 4;
        if (formKnown_ && bowlers < needed)
            AddWarning(ProblemField::Team, team.Name, t, -1, -1,
                       teamName + " has " + Plural(bowlers, "bowler", "bowlers") +
                           " (players other than the wicket-keeper who bowl at least one over a match): " +
                           (oneDay_ ? "a one-day side must pick 5" : "a side must pick 4"));
    }

    // One value of at most width characters, as the import reads it. what names the value for the message
    // of an overlong value before it; empty for values that mean nothing.
    ValueText Read(int width, const std::string& what, ProblemField field = ProblemField::File, int t = -1,
                   int p = -1, int f = -1) {
        ValueText v;
        v.Place = cursor_.Here();
        bool shownFound = false;
        int length = 0;
        TextPlace ending;  // where the comma or the end of the file stands
        while (length < width) {
            Cursor::Char c = cursor_.Next();
            if (c.Code == kEnd || c.Code == ',') {
                v.AtEnd = c.Code == kEnd;
                ending = c.Place;
                break;
            }
            if (c.Code == '\0' && !v.NulCut) {
                v.NulCut = true;
                v.Taken = v.Text;
            }
            if (v.NulCut) {
                v.Taken += static_cast<char>(c.Code);
            } else {
                v.Text += static_cast<char>(c.Code);
            }
            if (!shownFound && !IsBlank(c.Code)) {
                shownFound = true;
                v.Shown = c.Place;
            }
            ++length;
        }
        if (length == width) ending = cursor_.Here();
        // A value of blanks only is shown where it ends, past the line breaks it holds.
        if (!shownFound) v.Shown = ending;
        // A value of exactly width characters is still ended by its comma.
        int extra = 0;
        if (length == width) {
            // How far the value runs on, for the message; counted only so far, since a file without commas
            // would otherwise be scanned to its end for every value.
            Cursor ahead = cursor_;
            for (Cursor::Char c = ahead.Next(); c.Code != kEnd && c.Code != ',' && extra <= kLongestCounted;
                 c = ahead.Next())
                ++extra;
            Cursor::Char c = cursor_.Next();
            if (c.Code != ',' && c.Code != kEnd) {
                cursor_.Unread(c);
                v.Overlong = true;
            }
            v.AtEnd = c.Code == kEnd;
        }
        if (!what.empty()) {
            ++valuesRead_;
            if (pendingShift_ >= 0) {
                out_.Problems[pendingShift_].Message +=
                    ": those characters are read as " + what + ", and every later value as the one after it";
                pendingShift_ = -1;
            }
            if (v.AtEnd && HasNonBlank(v.Text))
                AddWarning(field, v, t, p, f, what + " is not followed by a comma: the file ends after it");
            const bool number = field == ProblemField::Form || field == ProblemField::TeamCount ||
                                field == ProblemField::PlayerCount || field == ProblemField::Figure;
            const std::string ignored =
                number ? IgnoredAfterNumber(v.Text, field == ProblemField::Figure) : "";
            // A count of words reads as 0 (a figure that reads as 0 is refused, and said so, below).
            const bool wordCount = number && field != ProblemField::Figure && HasNonBlank(v.Text) &&
                                   v.Text.find_first_of("0123456789") == std::string::npos;
            if (wordCount) {
                AddWarning(field, v, t, p, f,
                           what + " " + Quoted(v.Text) + " is not a number: it is read as 0");
            } else if (!ignored.empty()) {
                std::string read =
                    field == ProblemField::Figure ? FormatFigure(FigureOf(v)) : std::to_string(CountOf(v));
                AddWarning(field, v, t, p, f,
                           what + " " + Quoted(v.Text) + " is read as " + read + ": " + Quoted(ignored) +
                               " is ignored");
            }
            if (v.NulCut)
                AddWarning(field, v, t, p, f,
                           what + " holds a NUL character: what follows it up to the comma is ignored");
            if (v.Overlong) {
                const std::string rest = extra > kLongestCounted
                                             ? "more than " + std::to_string(kLongestCounted)
                                             : std::to_string(extra);
                AddWarning(field, v, t, p, f,
                           what + " runs " + rest + (rest == "1" ? " character" : " characters") +
                               " past the " + std::to_string(width) +
                               " a value of its kind holds (its comma is missing or too far on)");
                pendingShift_ = static_cast<int>(out_.Problems.size()) - 1;
            }
        }
        return v;
    }

    void AddWarning(ProblemField field, const ValueText& at, int t, int p, int f,
                    const std::string& message) {
        Add(ProblemKind::Warning, field, at.Shown, t, p, f, message);
    }
    void Refuse(ImportVerdict verdict, ProblemField field, const ValueText& at, const std::string& message) {
        Refuse(verdict, field, at, -1, -1, -1, message);
    }
    void Refuse(ImportVerdict verdict, ProblemField field, const ValueText& at, int t, int p, int f,
                const std::string& message) {
        if (out_.Verdict == ImportVerdict::Accepted) {
            out_.Verdict = verdict;
            out_.ValuesTaken = valuesRead_;
        }
        Add(ProblemKind::Refusal, field, field == ProblemField::File ? TextPlace{} : at.Shown, t, p, f,
            message);
    }
    void Add(ProblemKind kind, ProblemField field, TextPlace place, int t, int p, int f,
             const std::string& message) {
        DataProblem problem;
        problem.Kind = kind;
        problem.Field = field;
        problem.Place = place;
        problem.Team = t;
        problem.Player = p;
        problem.Figure = f;
        problem.Message = message;
        out_.Problems.push_back(std::move(problem));
    }

    PlayerDataText Finish() {
        if (pendingShift_ >= 0)
            out_.Problems[pendingShift_].Message += ": those characters are not read, as nothing follows it";
        if (out_.Verdict == ImportVerdict::Accepted) out_.ValuesTaken = valuesRead_;
        std::stable_sort(out_.Problems.begin(), out_.Problems.end(),
                         [](const DataProblem& a, const DataProblem& b) {
                             return a.Place.Line != b.Place.Line ? a.Place.Line < b.Place.Line
                                                                 : a.Place.Column < b.Place.Column;
                         });
        return std::move(out_);
    }

    Cursor cursor_;
    PlayerDataText out_;
    bool stopped_ = false;
    bool endNoted_ = false;
    bool formKnown_ = true;
    bool oneDay_ = false;
    int valuesRead_ = 0;
    int pendingShift_ = -1;  // the overlong value's warning that waits to name what its rest is read as
};

}  // namespace

std::string ImportedName(const std::string& name) {
    size_t start = 0;
    while (start < name.size() && (name[start] == '\n' || name[start] == ' ')) ++start;
    size_t end = name.size();
    while (end > start && name[end - 1] == ' ') --end;
    return name.substr(start, end - start);
}

PlayerDataText ReadPlayerDataText(const std::vector<uint8_t>& bytes) {
    return Reading(bytes).Run();
}

int32_t CountOf(const ValueText& value) {
    return CountFromText(value.Text.c_str());
}

double FigureOf(const ValueText& value) {
    return FigureFromText(value.Text.c_str());
}

bool ReadPlayerDataFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
    // A folder, a pipe or a device is no player data file, and a pipe would wait for a writer.
    FileContents file = ReadFileStart(path, kLongestRead);
    bytes = std::move(file.Bytes);
    if (file.Status == FileReadStatus::Read) return true;
    std::error_code error;
    reason = file.Status == FileReadStatus::Missing       ? std::generic_category().message(ENOENT)
             : file.Status != FileReadStatus::NotAFile    ? std::generic_category().message(file.Error)
             : std::filesystem::is_directory(path, error) ? "it is a folder"
                                                          : "it is not a regular file";
    return false;
}

std::string DescribeProblem(const DataProblem& problem) {
    return std::to_string(problem.Place.Line) + ":" + std::to_string(problem.Place.Column) + ": " +
           (problem.Kind == ProblemKind::Refusal ? "error: " : "warning: ") + problem.Message;
}

std::string ProblemDetails(const PlayerDataText& text) {
    std::string details;
    auto place = [](const DataProblem& p) {
        return "Line " + std::to_string(p.Place.Line) + ", column " + std::to_string(p.Place.Column) + ": ";
    };
    for (const DataProblem& problem : text.Problems) {
        if (problem.Kind == ProblemKind::Refusal) details += place(problem) + problem.Message + "\n";
    }
    bool warned = false;
    for (const DataProblem& problem : text.Problems) {
        if (problem.Kind != ProblemKind::Warning) continue;
        if (!warned) details += "Also worth a look:\n";
        warned = true;
        details += place(problem) + problem.Message + "\n";
    }
    return details;
}

const char* FigureLabel(int figure) {
    static const char* const kLabels[kFigureCount] = {
        "matches",          "batting position", "batting average", "reserved",    "career overs",
        "balls per wicket", "runs per over",    "bowling order",   "bowler type", "selection weight",
    };
    return figure >= 0 && figure < kFigureCount ? kLabels[figure] : "";
}

}  // namespace creaseby
