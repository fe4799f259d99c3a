#pragma once
// The chosen index of a list of choices (document and canvas dropdowns): -1 means nothing chosen,
// otherwise a valid position; any other index given becomes -1.
#include <cstddef>

namespace Engine {

inline int ValidChoiceIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

}  // namespace Engine
