#include "engine/core/text/pattern_text.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Engine::PatternDetail {

size_t RunLength(std::string_view pattern, size_t i) {
    size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
    return n;
}

bool ReadLiteral(std::string_view pattern, size_t i, Literal& literal) {
    char c = pattern[i];
    if (c == '\\') {
        if (i + 1 >= pattern.size()) return false;
        literal = {pattern.substr(i + 1, 1), 2};
        return true;
    }
    size_t end = pattern.find(c, i + 1);
    if (end == std::string_view::npos) return false;
    literal = {pattern.substr(i + 1, end - i - 1), end - i + 1};
    return true;
}

size_t AppendLiteral(std::string& out, std::string_view pattern, size_t i) {
    Literal literal;
    if (!ReadLiteral(pattern, i, literal)) throw FormatException(FormatText::BadFormat);
    out.append(literal.text);
    return literal.length;
}

void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace Engine::PatternDetail
