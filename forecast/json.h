// The little JSON the forecast writes and reads: texts escaped in one place, and a reader for the shard
// files of other runs (objects, arrays, integers, texts; a number with a fraction or exponent is kept as
// its text).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace creaseby {

// A JSON string literal for UTF-8 text, quotes included.
std::string JsonText(const std::string& text);

struct JsonValue {
    enum class Kind { Null, Bool, Integer, Number, Text, Array, Object } Type = Kind::Null;
    int64_t Integer = 0;
    std::string Text;  // a text, or a number's own digits
    std::vector<JsonValue> Items;
    std::map<std::string, JsonValue> Members;

    const JsonValue* Find(const std::string& key) const {
        auto it = Members.find(key);
        return Type == Kind::Object && it != Members.end() ? &it->second : nullptr;
    }
};

// The value of the whole text, or nothing when it is not JSON (or nests deeper than any file of ours).
std::optional<JsonValue> ParseJson(const std::string& text);

}  // namespace creaseby
