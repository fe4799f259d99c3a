/*
 * Builds the three kinds of block and moves values through them: SetValue turns a boxed value into
 * text, which a text block stores and a number block parses into its lerper's target. AppendTo
 * later prints the stored text, or formats the number the lerper shows at that moment.
 */
#include "studio/mvvm/dynamic_text_block.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/object.h"
#include "engine/core/text/number_text.h"
#include "studio/mvvm/dynamic_text_string_selector.h"

namespace Tarnwick::MVVM::Runtime {
namespace {

inline constexpr const char* StaticBlockText = "Static text block can't take a value";
inline constexpr const char* NoNumberText = "Value cannot be null. (Parameter 's')";

// The value's own choice of text, when it makes one.
std::optional<std::string> SelectedText(const ::Engine::Boxed& value) {
    // Engine objects are held as a Ref to the base class, so the interface is looked up on the
    // object itself. One that lacks it falls back to ToString in TextOf.
    if (value.GetType()->IsEngineObject()) {
        const auto object = value.Get<::Engine::Ref<::Engine::Object>>();
        if (const auto* selector = dynamic_cast<const IDynamicTextStringSelector*>(object.Get()))
            return selector->GetTextApplicatorString();
        return std::nullopt;
    }
    if (value.Is<std::shared_ptr<IDynamicTextStringSelector>>())
        return value.Get<std::shared_ptr<IDynamicTextStringSelector>>()->GetTextApplicatorString();
    return std::nullopt;
}

std::optional<std::string> TextOf(const ::Engine::Boxed& value) {
    if (value.IsNull()) return std::nullopt;
    if (auto selected = SelectedText(value)) return selected;
    return value.ToString();
}

}  // namespace

DynamicTextBlock DynamicTextBlock::Static(std::string value) {
    DynamicTextBlock b;
    b._value = std::move(value);
    return b;
}

DynamicTextBlock DynamicTextBlock::DynamicText() {
    DynamicTextBlock b;
    b._value = std::string();
    b._isDynamic = true;
    return b;
}

// Copies of the block share one lerper, so advancing it through one copy is seen by the others.
// _value is not read for number blocks.
DynamicTextBlock DynamicTextBlock::DynamicNumber(std::shared_ptr<DynamicTextLerper> lerper,
                                                 std::shared_ptr<const NumbersFormatter> formatter) {
    DynamicTextBlock b;
    b._isDynamic = true;
    b._isNumber = true;
    b._numberLerper = std::move(lerper);
    b._formatter = std::move(formatter);
    return b;
}

void DynamicTextBlock::SetValue(const ::Engine::Boxed& value, bool immediate) {
    if (!_isDynamic) throw ::Engine::NotSupportedException(StaticBlockText);
    std::optional<std::string> text = TextOf(value);
    if (!_isNumber) {
        _value = std::move(text);
        return;
    }
    // Missing text and unparsable text both throw before the lerper is touched, so the old target
    // stays.
    if (!text) throw ::Engine::FormatException(NoNumberText);
    // Going through text keeps the decimal form: 0.1f prints as 0.1 and becomes the double 0.1,
    // not 0.10000000149.
    _numberLerper->set_TargetValue(::Engine::ParseDouble(*text));
    if (immediate) _numberLerper->CompleteLerp();
}

void DynamicTextBlock::AppendTo(std::string& out) const {
    if (_isNumber)
        out += _formatter->Format(_numberLerper->Current(), _numberLerper->MaxDigitsAfterPoint());
    else if (_value)
        out += *_value;
}

}  // namespace Tarnwick::MVVM::Runtime
