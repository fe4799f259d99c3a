#pragma once
// Pieces shared by the custom date and time patterns: letter runs, quoted or escaped literals,
// zero-padded numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::PatternDetail {

// How many times pattern[i] repeats from i on (at least 1).
size_t RunLength(std::string_view pattern, size_t i);

// Literal text in a pattern: '...' or "..." quoted, or one character after a backslash.
struct Literal {
    std::string_view text;
    size_t length = 0;  // pattern characters it takes, quotes or backslash included
};
// Reads the literal starting at pattern[i], which must be a quote or a backslash. False when the
// quote is not closed or the backslash ends the pattern.
bool ReadLiteral(std::string_view pattern, size_t i, Literal& literal);
// Formatting: appends the literal at pattern[i] and returns the pattern length it takes; throws
// FormatException where ReadLiteral fails.
size_t AppendLiteral(std::string& out, std::string_view pattern, size_t i);

// Appends value with leading zeros up to width digits.
void AppendPadded(std::string& out, uint64_t value, int width);

}  // namespace Engine::PatternDetail
