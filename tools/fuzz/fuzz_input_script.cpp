// Input scripts: any text parses or fails with FormatException naming the line.
#include <cstdint>
#include <string_view>

#include "engine/core/base/exceptions.h"
#include "engine/core/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Engine::InputScript::Parse(text, "fuzz");
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
