#pragma once
// Number printers of the text applicators.
//   NumbersFormatter     rounds to maxDigitsAfterPoint decimals (0..15, halves to even; other counts
//                        throw ArgumentOutOfRangeException) and prints the shortest invariant form.
//   BigNumbersFormatter  below 10^4 as above; from there on thousands, millions or billions with a
//                        "K", "M" or "B" suffix: one optional decimal while the scaled number has two
//                        digits ("0.#"), a whole number with group separators after that ("#,0"),
//                        both rounded at the last shown digit with halves away from zero.
#include <string>

namespace Tarnwick::MVVM::Runtime {

class NumbersFormatter {
public:
    virtual ~NumbersFormatter() = default;
    virtual std::string Format(double value, int maxDigitsAfterPoint) const;
    static std::string FormatDefault(double value, int maxDigitsAfterPoint);
};

class BigNumbersFormatter : public NumbersFormatter {
public:
    std::string Format(double value, int maxDigitsAfterPoint) const override;
};

}  // namespace Tarnwick::MVVM::Runtime
