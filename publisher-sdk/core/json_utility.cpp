#include "publisher-sdk/core/json_utility.h"

#include <charconv>
#include <cmath>

#include "engine/core/text/format.h"

namespace QuenloSDK::Module::Core {

const JsonValue::Array* JsonValue::AsArray() const {
    auto* p = std::get_if<std::shared_ptr<Array>>(&value);
    return p ? p->get() : nullptr;
}

const JsonValue::Object* JsonValue::AsObject() const {
    auto* p = std::get_if<std::shared_ptr<Object>>(&value);
    return p ? p->get() : nullptr;
}

namespace {

constexpr int MaxDepth = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool ReadDocument(JsonValue& out) {
        if (!ReadValue(out, 0)) return false;
        SkipBlanks();
        return _pos == _text.size();
    }

private:
    void SkipBlanks() {
        while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n')) ++_pos;
    }
    bool Literal(std::string_view word) {
        if (_text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }

    bool ReadValue(JsonValue& out, int depth) {
        if (depth > MaxDepth) return false;
        SkipBlanks();
        if (_pos >= _text.size()) return false;
        const char c = _text[_pos];
        if (c == '{') return ReadObject(out, depth);
        if (c == '[') return ReadArray(out, depth);
        if (c == '"') {
            std::string s;
            if (!ReadString(s)) return false;
            out.value = std::move(s);
            return true;
        }
        if (Literal("true")) return out.value = true, true;
        if (Literal("false")) return out.value = false, true;
        if (Literal("null")) return out.value = nullptr, true;
        return ReadNumber(out);
    }

    bool ReadObject(JsonValue& out, int depth) {
        ++_pos;
        auto object = std::make_shared<JsonValue::Object>();
        SkipBlanks();
        if (_pos < _text.size() && _text[_pos] == '}') {
            ++_pos;
            out.value = object;
            return true;
        }
        for (;;) {
            SkipBlanks();
            std::string key;
            if (_pos >= _text.size() || _text[_pos] != '"' || !ReadString(key)) return false;
            SkipBlanks();
            if (_pos >= _text.size() || _text[_pos] != ':') return false;
            ++_pos;
            JsonValue item;
            if (!ReadValue(item, depth + 1)) return false;
            object->Set(key, std::move(item));
            SkipBlanks();
            if (_pos >= _text.size()) return false;
            if (_text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_text[_pos] != '}') return false;
            ++_pos;
            out.value = object;
            return true;
        }
    }

    bool ReadArray(JsonValue& out, int depth) {
        ++_pos;
        auto array = std::make_shared<JsonValue::Array>();
        SkipBlanks();
        if (_pos < _text.size() && _text[_pos] == ']') {
            ++_pos;
            out.value = array;
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!ReadValue(item, depth + 1)) return false;
            array->push_back(std::move(item));
            SkipBlanks();
            if (_pos >= _text.size()) return false;
            if (_text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_text[_pos] != ']') return false;
            ++_pos;
            out.value = array;
            return true;
        }
    }

    static void AppendUtf8(std::string& s, std::uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool ReadHex4(std::uint32_t& out) {
        if (_pos + 4 > _text.size()) return false;
        auto [end, error] = std::from_chars(_text.data() + _pos, _text.data() + _pos + 4, out, 16);
        if (error != std::errc() || end != _text.data() + _pos + 4) return false;
        _pos += 4;
        return true;
    }

    bool ReadString(std::string& out) {
        ++_pos;  // the opening quote
        while (_pos < _text.size()) {
            const char c = _text[_pos++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_pos >= _text.size()) return false;
            const char e = _text[_pos++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!ReadHex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {  // a surrogate pair, or a replacement character
                        std::uint32_t low = 0;
                        if (_text.substr(_pos, 2) == "\\u") {
                            _pos += 2;
                            if (!ReadHex4(low)) return false;
                        }
                        cp = (low >= 0xDC00 && low < 0xE000) ? 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        cp = 0xFFFD;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    bool ReadNumber(JsonValue& out) {
        const std::size_t start = _pos;
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
                ++_pos;
            else
                break;
        }
        const std::string_view token = _text.substr(start, _pos - start);
        if (token.empty()) return false;
        const char* first = token.data();
        const char* last = token.data() + token.size();
        if (token.find('.') != std::string_view::npos) {
            float f = 0;
            auto [end, error] = std::from_chars(first, last, f);
            if (error != std::errc() || end != last || !std::isfinite(f)) return false;
            out.value = f;
        } else {
            std::int32_t i = 0;
            auto [end, error] = std::from_chars(first, last, i);
            if (error != std::errc() || end != last) return false;
            out.value = i;
        }
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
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

// Non-finite numbers have no JSON form: written as null.
template <class F>
void WriteFloat(std::string& out, F f) {
    if (!std::isfinite(f))
        out += "null";
    else
        out += ::Engine::Format("{0}", f);
}

void Write(std::string& out, const JsonValue& v) {
    if (v.IsNull()) {
        out += "null";
    } else if (v.Is<bool>()) {
        out += v.As<bool>() ? "true" : "false";
    } else if (v.Is<std::int32_t>()) {
        out += std::to_string(v.As<std::int32_t>());
    } else if (v.Is<float>()) {
        WriteFloat(out, v.As<float>());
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

void WriteBoxed(std::string& out, const ::Engine::Boxed& v) {
    if (v.IsNull()) out += "null";
    else if (v.Is<std::string>()) WriteString(out, v.Get<std::string>());
    else if (v.Is<bool>()) out += v.Get<bool>() ? "true" : "false";
    else if (v.Is<std::int32_t>()) out += std::to_string(v.Get<std::int32_t>());
    else if (v.Is<std::int64_t>()) out += std::to_string(v.Get<std::int64_t>());
    else if (v.Is<float>()) WriteFloat(out, v.Get<float>());
    else if (v.Is<double>()) WriteFloat(out, v.Get<double>());
    else WriteString(out, v.ToString());
}

}  // namespace

std::optional<JsonValue> JsonUtility::Deserialize(std::string_view json) {
    JsonValue out;
    Reader reader(json);
    if (!reader.ReadDocument(out)) return std::nullopt;
    return out;
}

std::string JsonUtility::Serialize(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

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
