#pragma once
// The JSON value of content files: members keep their written order.
#include <nlohmann/json.hpp>

namespace Engine {
using ContentJson = nlohmann::ordered_json;
}
