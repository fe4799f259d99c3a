// The SDK's JSON reader: any text reads as a value or as nothing, never crashes; what it reads
// writes out without failing.
#include <cstdint>
#include <string_view>

#include "publisher-sdk/core/json_utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using QuenloSDK::Module::Core::JsonUtility;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = JsonUtility::Deserialize(text)) {
        (void)JsonUtility::Serialize(*value);
    }
    return 0;
}
