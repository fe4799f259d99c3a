#include "engine/core/text/format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace Engine {
namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatNumber, DoubleFormatsRoundTheExactValueHalfAwayFromZero) {
    const DoubleCase cases[] = {
        {1234.56, "n1", "1,234.6"},
        {1234.56, "N2", "1,234.56"},
        {-1234.567, "N2", "-1,234.57"},
        {999.96, "N1", "1,000.0"},
        {0.4, "##", ""},
        {0.5, "##", "1"},
        {12.5, "##", "13"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},  // exact tie
        {1.005, "F2", "1.00"},  // binary value lies below the tie
        {2.675, "F2", "2.67"},
        {3.14159, "F1", "3.1"},
        {0.0, "F1", "0.0"},
        {-0.04, "F1", "-0.0"},
        {3.0, "F", "3.00"},
        {0.0004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {1.5, "0.###", "1.5"},
        {1.23456, "0.###", "1.235"},
        {2.0, "0.###", "2"},
        {1234567.0, "#,0", "1,234,567"},
        {0.0, "#,0", "0"},
        {-1234.0, "#,0", "-1,234"},
        {1234567.0, "#,##0,K", "1,235K"},
        {0.05, "0.#", "0.1"},
        {0.04, "0.#", "0"},
        {512.0, "0 B", "512 B"},
        {1.5, "0 B", "2 B"},
        {7.0, "00", "07"},
        {123.0, "00", "123"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {3.14159, "#.##", "3.14"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {0.25, "0%", "25%"},
        {1.5, "0.0;(0.0);zero", "1.5"},
        {-1.5, "0.0;(0.0);zero", "(1.5)"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {0.01, "0.0;(0.0);zero", "zero"},  // rounds to zero: zero section
        {-1.5, "0.0;;zero", "-1.5"},       // empty negative section: first one, with sign
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.256, "P1", "25.6%"},
        {-0.5, "P0", "-50%"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {0.0001234, "E2", "1.23E-004"},
        {0.0, "E1", "0.0E+000"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {0.1, "R", "0.1"},
        {1.0 / 3, "G", "0.3333333333333333"},
        {-0.0, "", "-0"},
        {123.456, "G4", "123.5"},
        {123456.0, "G4", "1.235E+05"},
        {1.7976931348623157e308, "R", "1.7976931348623157E+308"},
        {std::nan(""), "F2", "NaN"},
        {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(FormatNumber, FloatsPrintShortestInTheirOwnPrecision) {
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {1e-5f, "", "1E-05"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {-0.0f, "", "-0"},
        {1.1f, "R", "1.1"},
        {0.3f, "G", "0.3"},
        {0.1f, "F10", "0.1000000015"},  // the exact float value, not the shortest text
        {2.5f, "F0", "3"},
        {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
        {-std::numeric_limits<float>::infinity(), "F1", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

TEST(FormatNumber, DigitsAreTheExactBinaryValueAtEveryMagnitude) {
    // 766 decimals in scientific form spell every double exactly, so nothing may be rounded.
    auto mantissa = [](const std::string& text) { return text.substr(0, text.find_first_of("Ee")); };
    for (int exp = -1074; exp <= 1023; exp += 7) {
        for (double m : {1.0, 1.9999999999999998, 1.3333333333333333}) {
            double v = std::ldexp(m, exp);
            if (v == 0 || std::isinf(v)) continue;
            char buf[800];
            auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 766);
            ASSERT_EQ(mantissa(ToText(v, "E766")), mantissa(std::string(buf, r.ptr))) << exp;
        }
    }
}

TEST(FormatNumber, IntegerFormats) {
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(ToText(-42, "D5"), "-00042");
    EXPECT_EQ(ToText(255, "X"), "FF");
    EXPECT_EQ(ToText(255, "x4"), "00ff");
    EXPECT_EQ(ToText(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(ToText(int8_t{-1}, "X"), "FF");
    EXPECT_EQ(ToText(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToText(1234567, "N0"), "1,234,567");
    EXPECT_EQ(ToText(1234, "N"), "1,234.00");
    EXPECT_EQ(ToText(5, "F1"), "5.0");
    EXPECT_EQ(ToText(1000, "G2"), "1E+03");
    EXPECT_EQ(ToText(1000, "G"), "1000");
    EXPECT_EQ(ToText(1, "P0"), "100%");
    EXPECT_EQ(ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToText(0, "##"), "");
    EXPECT_EQ(ToText(0, "0"), "0");
    EXPECT_EQ(ToText(-5, "0;minus 0"), "minus 5");
    EXPECT_EQ(ToText(int8_t{-7}), "-7");
    EXPECT_EQ(ToText(uint8_t{200}), "200");
}

TEST(FormatNumber, BadSpecifiersThrow) {
    EXPECT_THROW(ToText(1.5, "X"), FormatException);
    EXPECT_THROW(ToText(1.5f, "D2"), FormatException);
    EXPECT_THROW(ToText(std::nan(""), "Q"), FormatException);
    EXPECT_THROW(ToText(3, "Q2"), FormatException);
    EXPECT_THROW(ToText(3, "F99999"), FormatException);
}

TEST(FormatComposite, ItemsAlignmentAndEscapes) {
    EXPECT_EQ(Format("{0}, {1}!", "Hello", std::string("World")), "Hello, World!");
    EXPECT_EQ(Format("{1}{0}{1}", 1, 2), "212");
    EXPECT_EQ(Format("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(Format("{0,8:F2}|{0 , -6 :F1}|", 3.14159), "    3.14|3.1   |");
    EXPECT_EQ(Format("{0,2}", 12345), "12345");
    EXPECT_EQ(Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9");  // width counts characters, not bytes
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("no items {{}}"), "no items {}");
    EXPECT_EQ(Format("{0:n1} m", 1234.56), "1,234.6 m");
}

TEST(FormatComposite, BadCompositesThrowWithTheirTexts) {
    struct Bad {
        const char* composite;
        const char* message;
    };
    const Bad cases[] = {
        {"{0", FormatText::BadFormat},       {"{0}}", FormatText::BadFormat},
        {"}", FormatText::BadFormat},        {"{a}", FormatText::BadFormat},
        {"{ 0}", FormatText::BadFormat},     {"{0,}", FormatText::BadFormat},
        {"{0:F{1}}", FormatText::BadFormat}, {"{-1}", FormatText::BadFormat},
        {"{2}", FormatText::BadIndex},       {"{1000000}", FormatText::BadFormat},
    };
    for (const auto& c : cases) {
        try {
            Format(c.composite, 1, 2);
            ADD_FAILURE() << c.composite << " did not throw";
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.composite;
        }
    }
}

enum class Named { Alpha, Beta };
std::string ToString(Named n) {
    return n == Named::Alpha ? "Alpha" : "Beta";
}
enum class Plain : int16_t { A = 3 };
enum Unscoped { UnscopedValue = 9 };

struct Widget {
    std::string ToString() const { return "widget"; }
};
struct Gauge {
    double value;
    std::string ToString() const { return "gauge"; }
    std::string ToString(std::string_view format) const { return ToText(value, format); }
};

TEST(FormatComposite, ValueKinds) {
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}{1}", 'x', std::string_view("yz")), "xyz");
    EXPECT_EQ(Format("[{0}][{1}]", std::optional<int>(), std::optional<int>(5)), "[][5]");
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
    EXPECT_EQ(Format("{0} {1} {2}", Named::Beta, Plain::A, UnscopedValue), "Beta 3 9");
    EXPECT_EQ(Format("{0}", Widget{}), "widget");
    EXPECT_EQ(Format("{0} {0:F1}", Gauge{2.25}), "gauge 2.3");

    Widget w;
    const Widget* raw = &w;
    const Widget* rawNull = nullptr;
    auto shared = std::make_shared<Widget>();
    std::unique_ptr<Widget> uniqueNull;
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", raw, rawNull, shared, uniqueNull), "widget||widget|");
}

}  // namespace
}  // namespace Engine
