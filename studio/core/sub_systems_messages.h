#pragma once
// Texts of sub-system start-up, shared with the tests.
namespace Tarnwick::Common::Runtime::SubSystemsText {

inline constexpr const char* NullEntry = "SubSystem at index {0} is null! Check your project settings.";
inline constexpr const char* NoSettings =
    "SubSystemsProjectSettings has not been loaded: no sub-system is started.";

}  // namespace Tarnwick::Common::Runtime::SubSystemsText
