// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/number_text.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace creaseby {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The terminating NUL is not a space, so the scan stops at the end of the text.
const char* SkipSpace(const char* p) {
    while (IsSpace(*p)) ++p;
    return p;
}

}  // namespace

int32_t CountFromText(const char* text) {
    const char* p = SkipSpace(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The magnitude stops growing at 2^31, which is already beyond both ends of the 32-bit range.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; IsDigit(*p); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    // Needs no clamp: -2^31 is itself a 32-bit value, while +2^31 is one too many.
    if (negative) return static_cast<int32_t>(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}

// Marks out the number by hand, then lets from_chars convert just that span. The sign is taken off
// first because from_chars refuses a leading plus.
double FigureFromText(const char* text) {
    const char* p = SkipSpace(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';

    const char* start = p;
    int integerDigits = 0, fractionDigits = 0;
    while (IsDigit(*p)) ++p, ++integerDigits;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) ++p, ++fractionDigits;
    }
    if (integerDigits + fractionDigits == 0) return 0.0;
    const char* mantissaEnd = p;
    long exponent = 0;
    if (*p == 'e' || *p == 'E') {
        // The exponent counts only when a digit follows; otherwise p stays put and "5e+" reads as
        // 5.
        const char* q = p + 1;
        bool negativeExponent = false;
        if (*q == '+' || *q == '-') negativeExponent = *q++ == '-';
        if (IsDigit(*q)) {
            // Stops growing at six digits, so a long exponent cannot overflow.
            for (; IsDigit(*q); ++q) exponent = exponent < 100000 ? exponent * 10 + (*q - '0') : exponent;
            if (negativeExponent) exponent = -exponent;
            p = q;
        }
    }

    double value = 0.0;
    auto [end, error] = std::from_chars(start, p, value, std::chars_format::general);
    // from_chars leaves value untouched here and does not tell overflow from underflow.
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal exponent of the first non-zero digit says which.
        long digitIndex = 0;
        for (const char* q = start; q < mantissaEnd && (*q == '0' || *q == '.'); ++q) {
            if (*q == '0') ++digitIndex;
        }
        // For "0.001e400" there is 1 integer digit and 3 zeros are skipped: 400 + 1 - 1 - 3 = 397,
        // so the result is the largest double; with e-400 it is -403, giving 0.
        long magnitude = exponent + integerDigits - 1 - digitIndex;
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc() || end != p) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace creaseby
