#include "studio/mvvm/dynamic_text.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Tarnwick::MVVM::Runtime {

DynamicText::DynamicText(const std::string& originalText, const std::vector<TextBlockDefenition>& blocks,
                         std::shared_ptr<const ApplicatorLerpSettings> settings,
                         std::shared_ptr<const NumbersFormatter> formatter) {
    struct Occurrence {
        std::size_t position, length;
    };
    std::vector<Occurrence> occurrences;
    occurrences.reserve(blocks.size());
    for (const TextBlockDefenition& block : blocks) {
        const std::size_t position = originalText.find(block.wildcart);
        if (position == std::string::npos)
            throw ::Engine::Exception(DynamicTextMessages::WildcartPrefix + block.wildcart +
                                      DynamicTextMessages::WildcartSuffix);
        occurrences.push_back({position, block.wildcart.size()});
    }
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.position < b.position; });

    std::size_t end = 0;
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
        const Occurrence& o = occurrences[k];
        if (o.position < end)
            throw ::Engine::ArgumentOutOfRangeException(DynamicTextMessages::Overlap, "length");
        if (o.position > end)
            _textBlocks.push_back(TextBlock::Static(originalText.substr(end, o.position - end)));
        const TextBlockDefenition& definition = blocks[k];
        if (definition.isNumber)
            _textBlocks.push_back(TextBlock::DynamicNumber(
                std::make_shared<Lerper>(settings, definition.digitsAfterPoint, definition.smooth),
                formatter));
        else
            _textBlocks.push_back(TextBlock::DynamicText());
        _dynamicBlockToIndex[static_cast<int>(k)] = _textBlocks.size() - 1;
        end = o.position + o.length;
    }
    if (end < originalText.size()) _textBlocks.push_back(TextBlock::Static(originalText.substr(end)));
}

void DynamicText::SetBlockValue(int dynamicBlockIndex, const ::Engine::Boxed& value, bool immediate) {
    const auto it = _dynamicBlockToIndex.find(dynamicBlockIndex);
    if (it == _dynamicBlockToIndex.end())
        throw ::Engine::KeyNotFoundException(
            ::Engine::Format(DynamicTextMessages::MissingBlock, dynamicBlockIndex));
    _textBlocks[it->second].SetValue(value, immediate);
}

void DynamicText::SetBlocksValues(const std::vector<::Engine::Boxed>& values) {
    const int count = static_cast<int>(values.size());
    const int blocks = DynamicBlockCount();
    for (int i = 0; i < std::min(count, blocks); ++i)
        SetBlockValue(i, values[static_cast<std::size_t>(i)], false);
    if (count != blocks)
        throw ::Engine::Exception(::Engine::Format(DynamicTextMessages::WrongCount, blocks, count));
    Update();
}

void DynamicText::Update() {
    _stringBuilder.clear();
    for (const TextBlock& block : _textBlocks) block.AppendTo(_stringBuilder);
    _output = _stringBuilder;
    _changed.Raise();
}

void DynamicText::Update(float delta) {
    bool changed = false;
    for (TextBlock& block : _textBlocks)
        if (block.IsNumber() && block.NumberLerper()->Update(delta)) changed = true;
    if (changed) Update();
}

void DynamicText::SetFormatter(const std::shared_ptr<const NumbersFormatter>& formatter) {
    for (TextBlock& block : _textBlocks)
        if (block.IsNumber()) block.set_Formatter(formatter);
}

}  // namespace Tarnwick::MVVM::Runtime
