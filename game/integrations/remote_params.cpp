/*
 * Turns a separated text into a list of typed values checked against a signature, and holds the
 * level and placement rules that go with such parameters. Parse splits the text, reads each piece
 * as int, float, bool or string in that order, converts between the number types where the
 * signature asks, and stores it if Match accepts it. Each parameter class supplies its signature
 * and loads its defaults on construction. TryParse returns to those defaults when a text is
 * refused.
 */
#include "game/integrations/remote_params.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/debug.h"

namespace Game::Scripts::Runtime::Integrations {

const char* ParamTypeName(ParamType type) {
    switch (type) {
        case ParamType::Int:
            return "int";
        case ParamType::Bool:
            return "bool";
        case ParamType::Float:
            return "float";
        case ParamType::String:
            return "string";
        default:
            return "none";
    }
}

namespace {
// The cases follow the order of the alternatives in Value; reordering that variant means changing
// them too.
ParamType TypeOfValue(const RemoteParams::Value& v) {
    switch (v.index()) {
        case 0:
            return ParamType::Int;
        case 1:
            return ParamType::Bool;
        case 2:
            return ParamType::Float;
        default:
            return ParamType::String;
    }
}

std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}
}  // namespace

// A bad index gives a default ParamInfo instead of an error. Parse relies on this to look up the
// target of a surplus piece before Match reports it as out of bounds.
ParamInfo SignatureDescriptor::operator[](int i) const {
    if (i < 0 || i >= Length()) return {};
    return _params[static_cast<std::size_t>(i)];
}

// The outputs are reset first, so results of an earlier call never linger. On a wrong type
// paramInfo stays filled, which lets Parse name the expected parameter in its error.
bool SignatureDescriptor::Match(ParamType paramType, int index, ParamInfo& paramInfo, bool& wrongParamType,
                                bool& paramOutOfBounds) const {
    paramInfo = {};
    wrongParamType = false;
    paramOutOfBounds = false;
    if (index < 0 || index >= Length()) {
        paramOutOfBounds = true;
        return false;
    }
    paramInfo = _params[static_cast<std::size_t>(index)];
    if (paramInfo.Type != paramType) {
        wrongParamType = true;
        return false;
    }
    return true;
}

// Accepts an optional sign and digits only, after trimming: " -12 " gives -12 and "007" gives 7,
// while "1.5", "+" and blank text give nothing.
std::optional<int> RemoteParams::ReadInt(std::string_view text) {
    const std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= s.size()) return std::nullopt;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> RemoteParams::ReadFloat(std::string_view text) {
    const std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    // Digits, one '.', sign and exponent only: no locale, no hex, no inf or nan.
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    // The character filter lets through shapes such as "1.2.3"; strtof stops after "1.2", so end
    // falls short of the text and the piece is refused. "1e50" is refused as out of range.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Case is ignored, so "TRUE" is true. "1" and "0" are not booleans here.
std::optional<bool> RemoteParams::ReadBool(std::string_view text) {
    std::string s(Trim(text));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

void RemoteParams::Clear() {
    _values.clear();
    _types.clear();
}

void RemoteParams::AddParam(Value value) {
    // The type is taken before the value is moved away. Both lists grow together, so one index
    // serves both.
    _types.push_back(TypeOfValue(value));
    _values.push_back(std::move(value));
}

void RemoteParams::CheckIndex(int atIndex) const {
    if (atIndex < 0 || atIndex >= Count())
        throw RemoteParamsException(std::string(ErrorLabel) + " no parameter at index " +
                                    std::to_string(atIndex));
}

// Throws RemoteParamsException on a null instance or a text that does not fit. The old values are
// cleared first, so a failure partway leaves only the pieces accepted so far; TryParse is the call
// that recovers from this.
void RemoteParams::Parse(const std::string& str, RemoteParams* instance) {
    if (!instance) throw RemoteParamsException(std::string(ErrorLabel) + " no instance to parse into");
    instance->Clear();
    const SignatureDescriptor& d = instance->_descriptor;
    int index = 0;
    std::size_t start = 0;
    while (start <= str.size()) {
        std::size_t end = str.find(Separator, start);
        if (end == std::string::npos) end = str.size();
        const std::string piece = str.substr(start, end - start);
        start = end + 1;
        // A blank piece takes no index: 3, blank, 5 fills indexes 0 and 1. This also lets the text
        // end in a separator.
        if (piece.empty() || Trim(piece).empty()) {
            if (end == str.size()) break;
            continue;
        }
        const ParamType target = d[index].Type;
        Value value;
        // The text decides the type, and the signature only converts between int and float. So
        // "30" becomes 30.0 for a Float, but "1" for a Bool stays an int and fails the match.
        if (auto i = ReadInt(piece)) {
            if (target == ParamType::Float)
                value = static_cast<float>(*i);
            else
                value = *i;
        } else if (auto f = ReadFloat(piece)) {
            if (target == ParamType::Int)
                value = static_cast<int>(std::nearbyint(*f));  // half to even
            else
                value = *f;
        } else if (auto b = ReadBool(piece)) {
            value = *b;
        } else {
            // The untrimmed piece is stored, so spaces around a string are part of its value.
            value = piece;
        }
        ParamInfo info;
        bool wrongType = false, outOfBounds = false;
        if (!d.Match(TypeOfValue(value), index, info, wrongType, outOfBounds)) {
            if (outOfBounds)
                throw RemoteParamsException(std::string(ErrorLabel) + " parameter index " +
                                            std::to_string(index) + " is outside the signature");
            throw RemoteParamsException(std::string(ErrorLabel) + " '" + piece + "' for " + info.Name +
                                        " (index " + std::to_string(index) + ") is " +
                                        ParamTypeName(TypeOfValue(value)) + ", expected " +
                                        ParamTypeName(info.Type) + ": " + info.Description);
        }
        instance->AddParam(std::move(value));
        ++index;
        if (end == str.size()) break;
    }
    // Surplus pieces have already thrown in the loop, so a failure here means too few.
    if (!d.MatchLength(index))
        throw RemoteParamsException(std::string(ErrorLabel) + " expected " + std::to_string(d.Length()) +
                                    " parameters, got " + std::to_string(index));
    // Raised last, so listeners get a complete, checked list.
    instance->Parsed.Raise(*instance);
}

bool RemoteParams::TryParse(const std::string& str) {
    try {
        Parse(str, this);
        return true;
    } catch (const std::exception& e) {
        ::Engine::Debug::LogError(std::string(e.what()) + " in \"" + str + "\"; the defaults stay");
        // The failed attempt has cleared the earlier values, so the defaults are parsed afresh,
        // which raises Parsed too. This call is outside the try block: defaults that do not fit
        // the signature throw to the caller.
        Parse(Defaults(), this);
        return false;
    }
}

// Start 5 with step 3 gives levels 5, 8, 11 and so on. Step 0 gives the start level alone, step -1
// every level from the start on, and a negative start none.
bool LevelStepRule(int startLevel, int levelStep, int level) {
    if (startLevel < 0 || level < startLevel) return false;
    if (levelStep == 0) return level == startLevel;
    if (levelStep == -1) return true;
    return (level - startLevel) % levelStep == 0;
}

namespace {
ParamInfo P(const char* name, const char* description, ParamType type) {
    return ParamInfo{name, description, type};
}
}  // namespace

// The order of this list is the order of values in the text. The base holds the signature before
// the body runs, so the defaults can be checked against it.
AdFeatureParams::AdFeatureParams()
    : RemoteParams(SignatureDescriptor(
          {P("StartLevel", "first level the feature is on (negative: off)", ParamType::Int),
           P("LevelStep", "levels between the levels it is on", ParamType::Int),
           P("FreeTries", "free uses before an ad", ParamType::Int)})) {
    ParseDefaults();
}

InterstitialParams::InterstitialParams()
    : RemoteParams(
          SignatureDescriptor({P("MinInterLevel", "first level interstitials may show", ParamType::Int),
                               P("InterCooldown", "seconds between interstitials", ParamType::Float),
                               P("Placements", "placements separated by |", ParamType::String)})) {
    ParseDefaults();
}

// Compares whole names exactly, with case and spaces: "a|b" has "b" but not "B". Empty pieces are
// passed over, so an empty list matches nothing, and an empty name matches only through the
// wildcard.
bool InterstitialParams::HasPlacement(const std::string& placement) const {
    const std::string list = Placements();
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find('|', start);
        if (end == std::string::npos) end = list.size();
        const std::string piece = list.substr(start, end - start);
        if (!piece.empty() && (piece == Wildcard || piece == placement)) return true;
        start = end + 1;
    }
    return false;
}

LevelObjectAbParams::LevelObjectAbParams()
    : RemoteParams(
          SignatureDescriptor({P("StartLevel", "first level the object is on", ParamType::Int),
                               P("LevelStep", "levels between the levels it is on", ParamType::Int),
                               P("IsDisableSpecialGroup", "hide the special group", ParamType::Bool)})) {
    ParseDefaults();
}

// Group names must not read as a number or boolean: "2" would be parsed as an int and refused for
// a String.
LevelThemeParams::LevelThemeParams()
    : RemoteParams(SignatureDescriptor({P("ChangeAfter", "levels per theme", ParamType::Int),
                                        P("Group", "theme group", ParamType::String),
                                        P("SkinsGroup", "skins group", ParamType::String)})) {
    ParseDefaults();
}

RepeatParams::RepeatParams()
    : RemoteParams(
          SignatureDescriptor({P("TargetValue", "first value that matches", ParamType::Int),
                               P("FirstRepeat", "distance to the second match", ParamType::Int),
                               P("NextRepeats", "distance between later matches", ParamType::Int)})) {
    ParseDefaults();
}

// Target 5, first repeat 3 and next repeats 4 match 5, 8, 12, 16: at 12 the distance is 7, less 3
// leaves 4, a whole step. A negative argument ends the series at its stage, so a negative
// firstRepeat leaves only the target.
bool RepeatParams::CheckValue(int value, int targetValue, int firstRepeat, int nextRepeats) {
    if (targetValue < 0) return false;
    if (value <= targetValue) return value == targetValue;
    if (firstRepeat < 0) return false;
    const int d = value - targetValue;
    if (d <= firstRepeat) return d == firstRepeat;
    if (nextRepeats < 0) return false;
    // With nextRepeats 0, fmod gives NaN, which is not equal to zero, so there are no later
    // matches; an integer remainder would divide by zero.
    const float r = std::fmod(static_cast<float>(d - firstRepeat), static_cast<float>(nextRepeats));
    return r == 0.0f;
}

// Progress is a Float, so a whole number in the text is accepted and widened.
ItemOpeningParams::ItemOpeningParams()
    : RemoteParams(SignatureDescriptor({P("AddToItemOpeningProgress", "progress per level", ParamType::Float),
                                        P("FreeTries", "free opening tries", ParamType::Int)})) {
    ParseDefaults();
}

}  // namespace Game::Scripts::Runtime::Integrations
