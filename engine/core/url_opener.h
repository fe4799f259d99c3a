#pragma once
// Opening an address with the platform's URL handler (the browser). This build has no browser: each
// address is recorded and announced, for the runner and for tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/base/event.h"

namespace Engine {

class UrlOpener {
public:
    static void Open(std::string_view url);
    // Addresses opened since the last statics reset, in order.
    static std::vector<std::string> OpenedUrls();
    static EventSink<const std::string&>& Opened();
};

}  // namespace Engine
