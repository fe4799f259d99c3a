// Content JSON: any text either parses or fails with ContentException; a parsed value writes out
// and reads back to the same value.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::ContentJson value;
    try {
        value = Engine::ContentFile::ParseText("fuzz.json", text);
    } catch (const Engine::ContentException&) {
        return 0;
    }
    const std::string written = value.dump(2);
    if (Engine::ContentFile::ParseText("fuzz.json", written) != value) std::abort();
    return 0;
}
