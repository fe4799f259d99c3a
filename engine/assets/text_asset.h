#pragma once
// TextAsset: a text file of the content folder, as text and as raw bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class TextAsset : public Object {
    ENGINE_TYPE_PLAIN(TextAsset, Object, "Engine.TextAsset", "Engine")

public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    explicit TextAsset(const std::string& text) : _bytes(text.begin(), text.end()) {}

    std::string text() const { return std::string(_bytes.begin(), _bytes.end()); }
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    // The text.
    std::string ToString() const override { return text(); }

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
