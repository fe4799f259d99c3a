#pragma once
// The pieces of a dynamic text: fixed text, a text value, or a number value shown through a lerper
// and printed by a formatter.
//
// Giving a value: a fixed block refuses (NotSupportedException). A value that implements
// IDynamicTextStringSelector is shown as its chosen text; any other value by its text form (none
// stays none, which shows as nothing). A number block reads that text back as a number
// (FormatException when it is none or not a number) and makes it its lerper's target, reached at
// once when immediate.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/boxed.h"
#include "studio/mvvm/dynamic_text_lerper.h"
#include "studio/mvvm/numbers_formatter.h"

namespace Tarnwick::MVVM::Runtime {

struct DynamicTextBlockDefenition {
    std::string wildcart;
    bool isNumber = false;
    int digitsAfterPoint = 0;
    bool smooth = false;
};

class DynamicTextBlock {
public:
    static DynamicTextBlock Static(std::string value);
    static DynamicTextBlock DynamicText();
    static DynamicTextBlock DynamicNumber(std::shared_ptr<DynamicTextLerper> lerper,
                                          std::shared_ptr<const NumbersFormatter> formatter);

    bool IsDynamic() const { return _isDynamic; }
    bool IsNumber() const { return _isNumber; }
    const std::shared_ptr<DynamicTextLerper>& NumberLerper() const { return _numberLerper; }
    const std::shared_ptr<const NumbersFormatter>& Formatter() const { return _formatter; }
    void set_Formatter(std::shared_ptr<const NumbersFormatter> formatter) {
        _formatter = std::move(formatter);
    }

    void SetValue(const ::Engine::Boxed& value, bool immediate);
    // Appends what the block shows.
    void AppendTo(std::string& out) const;

private:
    std::optional<std::string> _value;
    bool _isDynamic = false;
    bool _isNumber = false;
    std::shared_ptr<DynamicTextLerper> _numberLerper;
    std::shared_ptr<const NumbersFormatter> _formatter;
};

}  // namespace Tarnwick::MVVM::Runtime
