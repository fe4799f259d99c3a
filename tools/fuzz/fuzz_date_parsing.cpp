// Date and time-span parsing: TryParse and TryParseExact never crash, whatever the text or format.
#include <cstdint>
#include <string_view>

#include "engine/core/text/datetime.h"
#include "engine/core/text/timespan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::DateTime date;
    (void)Engine::DateTime::TryParse(text, date);
    (void)Engine::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", date);
    Engine::TimeSpan span;
    (void)Engine::TimeSpan::TryParse(text, span);
    // The first line is a format for the rest.
    if (auto nl = text.find('\n'); nl != std::string_view::npos)
        (void)Engine::DateTime::TryParseExact(text.substr(nl + 1), text.substr(0, nl), date);
    return 0;
}
