#pragma once
// DynamicText: a template cut into blocks at its wildcards, rendered from fixed text, text values
// and smoothly counting numbers.
//
// Parsing: each definition's wildcard is found at its first (ordinal) occurrence; the occurrences
// are ordered by position, the text between them becomes fixed blocks, and the k-th occurrence from
// the start becomes dynamic block k, built from the k-th definition as given. A missing wildcard
// throws "Wildcart <w> not defined"; occurrences that overlap throw ArgumentOutOfRangeException.
//
// Rendering appends every block into one reused buffer, keeps the result as Output and raises
// Changed. Update(delta) advances the number blocks and renders only when a shown number moved.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/boxed.h"
#include "studio/mvvm/applicator_lerp_settings.h"
#include "studio/mvvm/dynamic_text_block.h"
#include "studio/mvvm/dynamic_text_lerper.h"
#include "studio/mvvm/numbers_formatter.h"

namespace Tarnwick::MVVM::Runtime {

namespace DynamicTextMessages {
inline constexpr const char* WildcartPrefix = "Wildcart ";
inline constexpr const char* WildcartSuffix = " not defined";
inline constexpr const char* Overlap = "Length cannot be less than zero.";
inline constexpr const char* WrongCount =
    "DynamicText initialized with {0} dynamic blocks, but updated with {1}";
inline constexpr const char* MissingBlock = "The given key '{0}' was not present in the dictionary.";
}  // namespace DynamicTextMessages

class DynamicText {
public:
    using TextBlockDefenition = DynamicTextBlockDefenition;
    using TextBlock = DynamicTextBlock;
    using Lerper = DynamicTextLerper;

    DynamicText(const std::string& originalText, const std::vector<TextBlockDefenition>& blocks,
                std::shared_ptr<const ApplicatorLerpSettings> settings,
                std::shared_ptr<const NumbersFormatter> formatter);

    // KeyNotFoundException for a block number the template lacks.
    void SetBlockValue(int dynamicBlockIndex, const ::Engine::Boxed& value, bool immediate);
    // Values for blocks 0, 1, ... (animated), then a render; with another count than the dynamic
    // blocks, the blocks both have are set and the count error is thrown instead of rendering.
    void SetBlocksValues(const std::vector<::Engine::Boxed>& values);
    void Update();
    void Update(float delta);
    void SetFormatter(const std::shared_ptr<const NumbersFormatter>& formatter);

    ::Engine::EventSink<>& Changed() { return _changed; }
    // The last rendered text; none before the first render.
    const std::optional<std::string>& Output() const { return _output; }
    int DynamicBlockCount() const { return static_cast<int>(_dynamicBlockToIndex.size()); }

private:
    std::string _stringBuilder;
    std::vector<TextBlock> _textBlocks;
    std::map<int, std::size_t> _dynamicBlockToIndex;
    ::Engine::Event<> _changed;
    std::optional<std::string> _output;
};

}  // namespace Tarnwick::MVVM::Runtime
