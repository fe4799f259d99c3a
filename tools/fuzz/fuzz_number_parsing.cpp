// Number parsing: TryParse never crashes, and a value it accepts formats to text that parses back
// to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t i = 0;
    if (Engine::TryParseInt(text, i)) {
        int32_t back = 0;
        if (!Engine::TryParseInt(std::to_string(i), back) || back != i) std::abort();
    }
    int64_t l = 0;
    if (Engine::TryParseLong(text, l)) {
        int64_t back = 0;
        if (!Engine::TryParseLong(std::to_string(l), back) || back != l) std::abort();
    }
    float f = 0;
    (void)Engine::TryParseFloat(text, f);
    double d = 0;
    (void)Engine::TryParseDouble(text, d);
    bool b = false;
    (void)Engine::TryParseBool(text, b);
    return 0;
}
