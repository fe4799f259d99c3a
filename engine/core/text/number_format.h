#pragma once
// Numeric format strings of the fixed culture: standard ("G", "R", "F2", "N0", "D3", "X8", "E2",
// "P1") and custom ("0.##", "#,0", "0 B", "##", sections split by ';'). Numbers are rounded on their
// exact binary value at the last shown digit, ties away from zero. Bad specifiers throw FormatException.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::NumberFormat {

// `bits` is the width of the source type (8, 16, 32, 64); it decides the digits of "X" for negatives.
void AppendSigned(std::string& out, int64_t value, int bits, std::string_view format);
void AppendUnsigned(std::string& out, uint64_t value, int bits, std::string_view format);
void AppendFloat(std::string& out, float value, std::string_view format);
void AppendDouble(std::string& out, double value, std::string_view format);

inline constexpr const char* InvalidSpecifierText = "Format specifier was invalid.";

}  // namespace Engine::NumberFormat
