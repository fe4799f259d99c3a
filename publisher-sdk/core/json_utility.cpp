/*
 * Converts between JSON text and JsonValue trees, and writes the engine's boxed values as JSON.
 * Deserialize runs one Reader over the text: ReadDocument calls ReadValue, which picks a branch by
 * the first character and recurses through ReadObject and ReadArray, all sharing one position. The
 * first failure is kept with its byte offset and unwinds as false, so the caller gets a complete
 * tree or nothing. Serialize appends to a single string through Write or WriteBoxed, which share
 * the string and number writers so that both forms agree.
 */
#include "publisher-sdk/core/json_utility.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/text/utf.h"

namespace QuenloSDK::Module::Core {

// The pointer is borrowed: the shared_ptr in the variant owns the array, and copies of a JsonValue
// share it. Other kinds give nullptr, where As<T> would throw std::bad_variant_access.
const JsonValue::Array* JsonValue::AsArray() const {
    auto* p = std::get_if<std::shared_ptr<Array>>(&value);
    return p ? p->get() : nullptr;
}

const JsonValue::Object* JsonValue::AsObject() const {
    auto* p = std::get_if<std::shared_ptr<Object>>(&value);
    return p ? p->get() : nullptr;
}

namespace {

// A recursive-descent reader over the RFC 8259 grammar; depth is bounded, so the recursion is too.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {
        // The byte-order mark is skipped by moving the position, not by trimming the text, so
        // reported offsets still count its three bytes.
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _pos = 3;
    }

    bool ReadDocument(JsonValue& out) {
        if (!ReadValue(out, 0)) return false;
        SkipBlanks();
        // Blanks may follow the value but nothing else may: "1 2" fails here at offset 2.
        if (_pos != _text.size()) return Error("unexpected text after the document");
        return true;
    }

    // Meaningful only after a read has returned false; before that the reason is empty.
    std::string error() const { return _error + " at offset " + std::to_string(_errorAt); }

private:
    bool Error(const char* what) { return Error(what, _pos); }
    bool Error(const char* what, std::size_t at) {
        // The first error wins, as it is the closest to the cause. The result is false in every
        // case, so that callers can write "return Error(...)".
        if (_error.empty()) {
            _error = what;
            _errorAt = at;
        }
        return false;
    }
    bool AtEnd() const { return _pos >= _text.size(); }
    // Does no bounds check: callers test AtEnd first, or rely on a caller that has.
    char Peek() const { return _text[_pos]; }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++_pos;
    }
    bool Literal(std::string_view word) {
        // The position moves only on a match, so several words can be tried in turn. What follows
        // the word is not looked at: in "truex" the 'x' is left for the caller to reject.
        if (_text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }

    // Leaves the position just past the value. The depth counts the containers around this value,
    // and out is assigned only once the value has been read whole.
    bool ReadValue(JsonValue& out, int depth) {
        SkipBlanks();
        if (AtEnd()) return Error("unexpected end of text, a value expected");
        const char c = Peek();
        if (c == '{' || c == '[') {
            // Only containers are checked, before they are entered. The outermost one has depth 0,
            // so 512 nested brackets pass and the 513th, at depth 512, fails; a number or string
            // inside the 512th is still accepted.
            if (depth >= JsonUtility::MaxDepth) return Error("nested too deeply");
            return c == '{' ? ReadObject(out, depth) : ReadArray(out, depth);
        }
        if (c == '"') {
            std::string s;
            if (!ReadString(s)) return false;
            out.value = std::move(s);
            return true;
        }
        if (Literal("true")) return out.value = true, true;
        if (Literal("false")) return out.value = false, true;
        if (Literal("null")) return out.value = nullptr, true;
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(out);
        return Error("a value expected");
    }

    bool ReadObject(JsonValue& out, int depth) {
        ++_pos;
        auto object = std::make_shared<JsonValue::Object>();
        SkipBlanks();
        // The empty object is handled before the loop because the loop insists on a member name.
        // That is also what rejects a trailing comma: after the ',' in {"a":1,} the next pass
        // finds '}' and fails.
        if (!AtEnd() && Peek() == '}') {
            ++_pos;
            out.value = object;
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd() || Peek() != '"') return Error("a member name expected");
            std::string key;
            if (!ReadString(key)) return false;
            SkipBlanks();
            if (AtEnd() || Peek() != ':') return Error("':' expected");
            ++_pos;
            JsonValue item;
            // The member is read into a local and stored only when complete, so a failure inside
            // it leaves no half-read member in the object.
            if (!ReadValue(item, depth + 1)) return false;
            object->Set(key, std::move(item));
            SkipBlanks();
            if (AtEnd()) return Error("unexpected end of text in an object");
            if (Peek() == ',') {
                ++_pos;
                continue;
            }
            if (Peek() != '}') return Error("',' or '}' expected");
            ++_pos;
            out.value = object;
            return true;
        }
    }

    bool ReadArray(JsonValue& out, int depth) {
        ++_pos;
        auto array = std::make_shared<JsonValue::Array>();
        SkipBlanks();
        // As with objects, "[]" has to be caught here: in the loop ReadValue would meet the ']'
        // and report that a value is expected, which is how "[1,]" fails.
        if (!AtEnd() && Peek() == ']') {
            ++_pos;
            out.value = array;
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!ReadValue(item, depth + 1)) return false;
            array->push_back(std::move(item));
            SkipBlanks();
            if (AtEnd()) return Error("unexpected end of text in an array");
            if (Peek() == ',') {
                ++_pos;
                continue;
            }
            if (Peek() != ']') return Error("',' or ']' expected");
            ++_pos;
            out.value = array;
            return true;
        }
    }

    // Reads exactly four digits of either case and moves the position only when all four are good.
    // For "00e9" out goes 0, 0, 14, 14 * 16 + 9 = 233, which is U+00E9.
    bool ReadHex4(std::uint32_t& out) {
        if (_pos + 4 > _text.size()) return Error("four hexadecimal digits expected");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = _text[_pos + static_cast<std::size_t>(i)];
            const int d = h >= '0' && h <= '9'   ? h - '0'
                          : h >= 'a' && h <= 'f' ? h - 'a' + 10
                          : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                 : -1;
            if (d < 0) return Error("four hexadecimal digits expected", _pos + static_cast<std::size_t>(i));
            out = out * 16 + static_cast<std::uint32_t>(d);
        }
        _pos += 4;
        return true;
    }

    bool ReadString(std::string& out) {
        ++_pos;  // the opening quote
        while (!AtEnd()) {
            // Copy the run of plain characters at once, checking it is well-formed UTF-8.
            const std::size_t start = _pos;
            // Stopping at a quote, backslash or control byte cannot cut a character in two, since
            // bytes below 0x80 never occur inside a multi-byte UTF-8 sequence. The cast matters
            // where char is signed: bytes from 0x80 up would otherwise compare as negative and end
            // the run.
            while (!AtEnd() && Peek() != '"' && Peek() != '\\' && static_cast<unsigned char>(Peek()) >= 0x20)
                ++_pos;
            const std::string_view run = _text.substr(start, _pos - start);
            if (!::Engine::IsValidUtf8(run)) return Error("text is not valid UTF-8", start);
            out += run;
            if (AtEnd()) break;
            // The position is already past this character, hence the "- 1" in the error below.
            const char c = _text[_pos++];
            if (c == '"') return true;
            if (c != '\\') return Error("control character in a string", _pos - 1);
            if (AtEnd()) break;
            const char e = _text[_pos++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!ReadHex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {  // a surrogate pair, or a replacement character
                        std::uint32_t low = 0;
                        if (_text.substr(_pos, 2) == "\\u") {
                            const std::size_t back = _pos;
                            _pos += 2;
                            if (!ReadHex4(low)) return false;
                            if (low < 0xDC00 || low >= 0xE000) _pos = back;  // not a pair: read it on its own
                        }
                        cp = (low >= 0xDC00 && low < 0xE000)
                                 ? 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00)
                                 : 0xFFFD;
                    }
                    ::Engine::AppendUtf8(out, cp);  // a lone low surrogate becomes U+FFFD
                    break;
                }
                default:
                    return Error("unknown escape in a string", _pos - 1);
            }
        }
        return Error("unterminated string");
    }

    // Takes a run of digits, perhaps empty, and tells whether there was at least one.
    bool Digits() {
        const std::size_t start = _pos;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++_pos;
        return _pos > start;
    }

    bool ReadNumber(JsonValue& out) {
        const std::size_t start = _pos;
        if (Peek() == '-') ++_pos;
        if (AtEnd() || Peek() < '0' || Peek() > '9') return Error("a digit expected");
        // A leading zero stands alone, as the grammar demands. In "01" the number ends after the
        // 0, and the '1' is then rejected by whoever reads on.
        if (Peek() == '0')
            ++_pos;
        else
            Digits();
        bool point = false, exponent = false;
        if (!AtEnd() && Peek() == '.') {
            ++_pos;
            point = true;
            if (!Digits()) return Error("a digit expected after '.'");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++_pos;
            exponent = true;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++_pos;
            if (!Digits()) return Error("a digit expected in the exponent");
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        // The spelling picks the type, not the magnitude: "2.0" becomes a float and "2" an
        // integer. A number with a point that a float cannot hold in range, such as "1.0e300",
        // falls through to the double below.
        if (point) {
            float f = 0;
            auto [end, error] = std::from_chars(first, last, f);
            if (error == std::errc() && end == last && std::isfinite(f)) {
                out.value = f;
                return true;
            }
        } else if (!exponent) {
            std::int64_t i = 0;
            auto [end, error] = std::from_chars(first, last, i);
            if (error == std::errc() && end == last) {
                // 2147483647 stays 32-bit and 2147483648 becomes 64-bit. An integer beyond 64 bits
                // makes from_chars report out of range and goes on to the double.
                if (i >= INT32_MIN && i <= INT32_MAX)
                    out.value = static_cast<std::int32_t>(i);
                else
                    out.value = i;
                return true;
            }
        }
        // Reached by numbers with an exponent and no point, and by those the narrower types
        // refused. An out-of-range result is let through the first check because from_chars leaves
        // d unchanged then and does not tell overflow from underflow; strtod does, and needs the
        // null-terminated copy.
        double d = 0;
        auto [end, error] = std::from_chars(first, last, d);
        if (end != last || (error != std::errc() && error != std::errc::result_out_of_range))
            return Error("malformed number", start);
        // Out of range: an underflow reads as the nearest double (0 or a subnormal), an overflow fails.
        if (error == std::errc::result_out_of_range)
            d = std::strtod(std::string(first, last).c_str(), nullptr);
        // strtod gives infinity for an overflow such as "1e400", which is caught here and reported
        // at the start of the number.
        if (!std::isfinite(d)) return Error("number out of range", start);
        out.value = d;
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
    std::string _error;
    std::size_t _errorAt = 0;
};

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char digits[] = "0123456789abcdef";
                    out += "\\u00";
                    out += digits[(c >> 4) & 0xF];
                    out += digits[c & 0xF];
                } else
                    out += c;
        }
    }
    out += '"';
}

// Non-finite numbers have no JSON form: written as null. A float is its shortest exact text with a
// '.', so that it reads back as a float ("5.0e-05", "-0.0").
void WriteFloat(std::string& out, float f) {
    if (!std::isfinite(f)) {
        out += "null";
        return;
    }
    // The shortest form of a float is far below 64 characters, so the conversion has no room to
    // fail and error is not tested.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
    std::string text(buffer, end);
    // The ".0" goes before any exponent, since digits after it would not parse: "3" becomes "3.0"
    // and "1e+10" becomes "1.0e+10".
    if (text.find('.') == std::string::npos) {
        const auto e = text.find('e');
        text.insert(e == std::string::npos ? text.size() : e, ".0");
    }
    out += text;
}

// A double is written as digits and an exponent without '.' ("25e-2"), which reads back as a double.
void WriteDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buffer[64];
    // The scientific format guarantees an 'e' followed by a sign, which the parsing below depends
    // on.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    // from_chars accepts a '-' but not a '+', so a plus sign is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits += c;
    const auto point = mantissa.find('.');
    // Dropping the point multiplies the mantissa by ten for each digit after it, and the exponent
    // makes up for that. For 0.25 the text is "2.5e-01": digits "25", exponent -1 - 1 = -2,
    // written "25e-2".
    if (point != std::string_view::npos) exponent -= static_cast<int>(mantissa.size() - point - 1);
    out += digits;
    out += 'e';
    out += std::to_string(exponent);
}

// Appends to out instead of returning text, so nested values build one string. Each test matches
// the exact kind held, with no conversion between number types.
void Write(std::string& out, const JsonValue& v) {
    if (v.IsNull()) {
        out += "null";
    } else if (v.Is<bool>()) {
        out += v.As<bool>() ? "true" : "false";
    } else if (v.Is<std::int32_t>()) {
        out += std::to_string(v.As<std::int32_t>());
    } else if (v.Is<float>()) {
        WriteFloat(out, v.As<float>());
    } else if (v.Is<std::int64_t>()) {
        out += std::to_string(v.As<std::int64_t>());
    } else if (v.Is<double>()) {
        WriteDouble(out, v.As<double>());
    } else if (v.Is<std::string>()) {
        WriteString(out, v.As<std::string>());
    } else if (const auto* array = v.AsArray()) {
        out += '[';
        for (std::size_t i = 0; i < array->size(); ++i) {
            if (i) out += ',';
            Write(out, (*array)[i]);
        }
        out += ']';
    } else if (const auto* object = v.AsObject()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : *object) {
            if (!first) out += ',';
            first = false;
            WriteString(out, key);
            out += ':';
            Write(out, item);
        }
        out += '}';
    }
}

// Unlike Write this does not recurse: a boxed value outside the kinds tested, a container
// included, ends up as one quoted string.
void WriteBoxed(std::string& out, const ::Engine::Boxed& v) {
    if (v.IsNull())
        out += "null";
    else if (v.Is<std::string>())
        WriteString(out, v.Get<std::string>());
    else if (v.Is<bool>())
        out += v.Get<bool>() ? "true" : "false";
    else if (v.Is<std::int32_t>())
        out += std::to_string(v.Get<std::int32_t>());
    else if (v.Is<std::int64_t>())
        out += std::to_string(v.Get<std::int64_t>());
    else if (v.Is<float>())
        WriteFloat(out, v.Get<float>());
    else if (v.Is<double>())
        WriteDouble(out, v.Get<double>());
    else
        WriteString(out, v.ToString());
}

}  // namespace

std::optional<JsonValue> JsonUtility::Deserialize(std::string_view json) {
    std::string error;
    return Deserialize(json, error);
}

std::optional<JsonValue> JsonUtility::Deserialize(std::string_view json, std::string& error) {
    JsonValue out;
    Reader reader(json);
    if (!reader.ReadDocument(out)) {
        error = reader.error();
        return std::nullopt;
    }
    // Clearing on success keeps a string reused between calls from showing the reason of an
    // earlier failure.
    error.clear();
    return out;
}

std::string JsonUtility::Serialize(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

// The braces are written here and each item goes through WriteBoxed; an empty dictionary gives
// "{}".
std::string JsonUtility::Serialize(const ::Engine::OrderedMap<std::string, ::Engine::Boxed>& dictionary) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, item] : dictionary) {
        if (!first) out += ',';
        first = false;
        WriteString(out, key);
        out += ':';
        WriteBoxed(out, item);
    }
    return out + "}";
}

std::string JsonUtility::Serialize(const ::Engine::Boxed& value) {
    std::string out;
    WriteBoxed(out, value);
    return out;
}

}  // namespace QuenloSDK::Module::Core
