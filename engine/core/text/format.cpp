#include "engine/core/text/format.h"

#include "engine/core/text/utf.h"

namespace Engine::FormatDetail {
namespace {

constexpr int MaxItemNumber = 1000000;

[[noreturn]] void ThrowBadFormat() {
    throw FormatException(FormatText::BadFormat);
}

// Reads digits at `pos` (at least one) into a bounded number.
int ReadNumber(std::string_view s, size_t& pos) {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') ThrowBadFormat();
    int n = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        n = n * 10 + (s[pos++] - '0');
        if (n >= MaxItemNumber) ThrowBadFormat();
    }
    return n;
}

void SkipSpaces(std::string_view s, size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

}  // namespace

std::string FormatComposite(std::string_view s, const Arg* args, size_t count) {
    std::string out;
    out.reserve(s.size() + 16 * count);
    size_t pos = 0;
    while (pos < s.size()) {
        char ch = s[pos++];
        if (ch == '}') {
            if (pos < s.size() && s[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            ThrowBadFormat();
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < s.size() && s[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        int index = ReadNumber(s, pos);
        SkipSpaces(s, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < s.size() && s[pos] == ',') {
            ++pos;
            SkipSpaces(s, pos);
            if (pos < s.size() && s[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            width = ReadNumber(s, pos);
            SkipSpaces(s, pos);
        }
        std::string_view format;
        if (pos < s.size() && s[pos] == ':') {
            size_t start = ++pos;
            while (pos < s.size() && s[pos] != '}') {
                if (s[pos] == '{') ThrowBadFormat();
                ++pos;
            }
            format = s.substr(start, pos - start);
        }
        if (pos >= s.size() || s[pos] != '}') ThrowBadFormat();
        ++pos;
        if (static_cast<size_t>(index) >= count) throw FormatException(FormatText::BadIndex);

        size_t itemStart = out.size();
        args[index].append(out, args[index].value, format);
        if (width == 0) continue;
        // Widths count UTF-16 units, as text lengths do everywhere else.
        size_t len = Utf16Length(std::string_view(out).substr(itemStart));
        if (static_cast<size_t>(width) > len) {
            size_t pad = static_cast<size_t>(width) - len;
            if (leftAlign)
                out.append(pad, ' ');
            else
                out.insert(itemStart, pad, ' ');
        }
    }
    return out;
}

}  // namespace Engine::FormatDetail
