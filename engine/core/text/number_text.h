#pragma once
// Numbers to invariant text and back. Printing uses the numeric formats of Format ("F2", "0.##",
// ...); the default is the shortest text that reads back to the same value. Parsing accepts
// white space around an optional sign and digits; floats also take '.' and an exponent. Group
// separators, "NaN" and "Infinity" are refused. Float texts beyond the range read as infinity.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(uint32_t value);
std::string ToString(uint64_t value);
std::string ToString(float value);
std::string ToString(double value);

std::string ToString(int32_t value, std::string_view format);
std::string ToString(int64_t value, std::string_view format);
std::string ToString(uint32_t value, std::string_view format);
std::string ToString(uint64_t value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);

bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseLong(std::string_view text, int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
// "True" or "False" in any case, with white space around.
bool TryParseBool(std::string_view text, bool& result);

// As the TryParse functions, throwing FormatException for bad text and OverflowException for an
// integer out of range.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

namespace ParseText {
inline constexpr const char* Int32Overflow = "Value was either too large or too small for an Int32.";
inline constexpr const char* Int64Overflow = "Value was either too large or too small for an Int64.";
inline constexpr const char* BadBoolean = "String '{0}' was not recognized as a valid Boolean.";
}  // namespace ParseText

}  // namespace Engine
