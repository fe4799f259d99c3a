/*
 * Creates, parses and prints 16-byte identifiers. Bytes are kept in text order, so parsing and
 * printing walk them from first to last with no swapping. New values come from the shared Random,
 * which means that seeding it also fixes the identifiers that follow.
 */
#include "engine/core/math/guid.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"

namespace Engine {
namespace {

// Dash positions in the 36-character text, after groups of 8, 4, 4 and 4 digits.
constexpr size_t kDashes[] = {8, 13, 18, 23};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> b{};
    for (size_t i = 0; i < 16; i += 4) {
        const uint32_t bits = Random::NextBits();
        // Shifting takes the lowest byte first on every platform, so a seed gives the same bytes
        // whatever the byte order.
        for (size_t k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(bits >> (8 * k));
    }
    // Keeps the low half and sets the high half to 4, so 0xAB becomes 0x4B. This is the first
    // digit of the third group.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    // Fixes the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(b);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    // The length must be known before the dash positions are indexed.
    if (text.size() != 36) return false;
    for (size_t d : kDashes)
        if (text[d] != '-') return false;
    std::array<uint8_t, 16> b{};
    size_t byte = 0;
    for (size_t i = 0; i < 36;) {
        if (text[i] == '-') {
            ++i;
            continue;
        }
        const int hi = Hex(text[i]), lo = Hex(text[i + 1]);
        if (hi < 0 || lo < 0 || byte >= 16) return false;
        b[byte++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    // Catches text whose additional dashes took the place of digits: two more dashes at the start
    // of the last group leave 15 bytes.
    if (byte != 16) return false;
    // Reached only on success, so a failed call leaves result as it was.
    result = Guid(b);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid g;
    if (!TryParse(text, g))
        throw FormatException(
            "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    return g;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        // Dashes precede bytes 4, 6, 8 and 10, which puts them at characters 8, 13, 18 and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += kDigits[_bytes[i] >> 4];
        s += kDigits[_bytes[i] & 15];
    }
    return s;
}

}  // namespace Engine
