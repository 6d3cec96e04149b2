#include "forecast/json.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "document/characters.h"

namespace creaseby {
namespace {

constexpr int kDeepest = 32;

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    bool Value(JsonValue& v, int depth) {
        if (depth > kDeepest) return false;
        Space();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            v.Type = JsonValue::Kind::Text;
            return String(v.Text);
        }
        for (const char* word : {"false", "true"}) {
            if (Word(word)) {
                v.Type = JsonValue::Kind::Bool;
                v.Integer = word[0] == 't' ? 1 : 0;
                return true;
            }
        }
        if (Word("null")) return true;
        return Number(v);
    }

    bool AtEnd() {
        Space();
        return i_ == s_.size();
    }

private:
    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool Word(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (s_.compare(i_, n, w) != 0) return false;
        i_ += n;
        return true;
    }
    bool Expect(char c) {
        Space();
        if (i_ >= s_.size() || s_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool Object(JsonValue& v, int depth) {
        v.Type = JsonValue::Kind::Object;
        ++i_;
        Space();
        if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
        while (true) {
            Space();
            std::string key;
            if (i_ >= s_.size() || s_[i_] != '"' || !String(key) || !Expect(':')) return false;
            if (!Value(v.Members[key], depth + 1)) return false;
            if (Expect(',')) continue;
            return Expect('}');
        }
    }
    bool Array(JsonValue& v, int depth) {
        v.Type = JsonValue::Kind::Array;
        ++i_;
        Space();
        if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
        while (true) {
            v.Items.emplace_back();
            if (!Value(v.Items.back(), depth + 1)) return false;
            if (Expect(',')) continue;
            return Expect(']');
        }
    }
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool String(std::string& out) {
        ++i_;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    if (i_ + 4 > s_.size()) return false;
                    unsigned code = 0;
                    for (int k = 0; k < 4; ++k) {
                        int h = Hex(s_[i_++]);
                        if (h < 0) return false;
                        code = code * 16 + static_cast<unsigned>(h);
                    }
                    AppendUtf8(out, code);  // our files never hold surrogate pairs
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }
    bool Number(JsonValue& v) {
        size_t start = i_;
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        bool whole = true;
        size_t digits = 0;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_, ++digits;
        if (digits == 0) return false;
        while (i_ < s_.size() && (s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E' || s_[i_] == '+' ||
                                  s_[i_] == '-' || (s_[i_] >= '0' && s_[i_] <= '9'))) {
            whole = false;
            ++i_;
        }
        v.Text = s_.substr(start, i_ - start);
        if (!whole) {
            v.Type = JsonValue::Kind::Number;
            return true;
        }
        errno = 0;
        char* end = nullptr;
        long long n = std::strtoll(v.Text.c_str(), &end, 10);
        if (errno == ERANGE || *end != '\0') return false;
        v.Type = JsonValue::Kind::Integer;
        v.Integer = n;
        return true;
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::optional<JsonValue> ParseJson(const std::string& text) {
    Reader r(text);
    JsonValue v;
    if (!r.Value(v, 0) || !r.AtEnd()) return std::nullopt;
    return v;
}

}  // namespace creaseby
