#pragma once
// 128-bit identifier. NewGuid draws 122 bits from the shared Random and sets the version-4 and
// variant bits. Text is 36 lower-case characters, 8-4-4-4-12.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    constexpr Guid() = default;
    // Bytes in text order (the first byte gives the first two hex digits).
    explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : _bytes(bytes) {}

    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }

    // Accepts either case; throws FormatException on anything but the 8-4-4-4-12 form.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    std::string ToString() const;
    const std::array<uint8_t, 16>& bytes() const { return _bytes; }
    bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

}  // namespace Engine
