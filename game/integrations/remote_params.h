#pragma once
// RemoteParams: a remote parameter string ("3;2.5;a|b") read into an ordered list of typed values
// and checked against the signature its parameter class declares. Pieces are split at ';', empty
// pieces are dropped and white-space-only pieces skipped; numbers use '.' whatever the locale. A
// whole number for a float parameter becomes a float; a fraction for an int parameter is rounded
// half to even. Parse, AddParam and GetParam throw RemoteParamsException on any mismatch; a failed
// parse keeps the values accepted before the failing piece and raises no Parsed.
//
// TryParse is the form outside input goes through: it catches the failure, logs it with the
// "[ABParams parsing error]" label and leaves the object holding its defaults.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/base/event.h"

namespace Game::Scripts::Runtime::Integrations {

enum class ParamType { None = -1, Int = 0, Bool = 1, Float = 2, String = 3 };
const char* ParamTypeName(ParamType type);

class RemoteParamsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ParamInfo {
    std::string Name;
    std::string Description;
    ParamType Type = ParamType::None;
};

class SignatureDescriptor {
public:
    SignatureDescriptor() = default;
    explicit SignatureDescriptor(std::vector<ParamInfo> params) : _params(std::move(params)) {}
    int Length() const { return static_cast<int>(_params.size()); }
    // An empty entry outside the list.
    ParamInfo operator[](int i) const;
    bool Match(ParamType paramType, int index, ParamInfo& paramInfo, bool& wrongParamType,
               bool& paramOutOfBounds) const;
    bool MatchLength(int providedParamsLength) const { return providedParamsLength == Length(); }

private:
    std::vector<ParamInfo> _params;
};

class RemoteParams {
public:
    using Value = std::variant<int, bool, float, std::string>;
    static constexpr const char* ErrorLabel = "[ABParams parsing error]";
    static constexpr char Separator = ';';

    virtual ~RemoteParams() = default;

    void Parse(const std::string& str) { Parse(str, this); }
    static void Parse(const std::string& str, RemoteParams* instance);
    template <class T>
    static T Parse(const std::string& str) {
        T t;
        t.Parse(str);
        return t;
    }
    // False (logged, the object back on Defaults()) instead of an exception.
    bool TryParse(const std::string& str);
    // The class's safe values, held from construction until the first parse.
    virtual std::string Defaults() const = 0;

    void Clear();
    void AddParam(Value value);
    template <class T>
    T GetParam(int atIndex) const {
        CheckIndex(atIndex);
        const Value& v = _values[static_cast<std::size_t>(atIndex)];
        if (!std::holds_alternative<T>(v))
            throw RemoteParamsException(std::string(ErrorLabel) + " parameter " + std::to_string(atIndex) +
                                        " has another type");
        return std::get<T>(v);
    }
    int Count() const { return static_cast<int>(_values.size()); }
    const std::vector<ParamType>& Types() const { return _types; }
    static bool CurrentSignatureMatches(const RemoteParams& a, const RemoteParams& b) {
        return a._types == b._types;
    }

    const SignatureDescriptor& Descriptor() const { return _descriptor; }
    ::Engine::OwnedEvent<RemoteParams, RemoteParams&> Parsed;

    // Value conversion with the fixed culture ('.' decimal separator).
    static std::optional<int> ReadInt(std::string_view text);
    static std::optional<float> ReadFloat(std::string_view text);
    static std::optional<bool> ReadBool(std::string_view text);

protected:
    explicit RemoteParams(SignatureDescriptor descriptor) : _descriptor(std::move(descriptor)) {}
    // Called by each class's constructor.
    void ParseDefaults() { Parse(Defaults(), this); }

private:
    void CheckIndex(int atIndex) const;

    SignatureDescriptor _descriptor;
    std::vector<Value> _values;
    std::vector<ParamType> _types;
};

// One rule for "on at StartLevel, then every LevelStep levels" (0: only there; -1: from there on).
bool LevelStepRule(int startLevel, int levelStep, int currentLevelNumber);

class AdFeatureParams : public RemoteParams {
public:
    AdFeatureParams();
    std::string Defaults() const override { return "-1;0;0"; }
    int StartLevel() const { return GetParam<int>(0); }
    int LevelStep() const { return GetParam<int>(1); }
    int FreeTries() const { return GetParam<int>(2); }
    bool AdFeatureActive(int currentLevelNumber) const {
        return LevelStepRule(StartLevel(), LevelStep(), currentLevelNumber);
    }
};

class InterstitialParams : public RemoteParams {
public:
    static constexpr const char* Wildcard = "*";
    InterstitialParams();
    std::string Defaults() const override { return "2147483647;0;*"; }
    int MinInterLevel() const { return GetParam<int>(0); }
    float InterCooldown() const { return GetParam<float>(1); }
    std::string Placements() const { return GetParam<std::string>(2); }
    bool HasPlacement(const std::string& placement) const;
};

class LevelObjectAbParams : public RemoteParams {
public:
    LevelObjectAbParams();
    std::string Defaults() const override { return "0;-1;false"; }
    int StartLevel() const { return GetParam<int>(0); }
    int LevelStep() const { return GetParam<int>(1); }
    bool IsDisableSpecialGroup() const { return GetParam<bool>(2); }
    bool ValidateByLevel(int currentLevelNumber) const {
        return LevelStepRule(StartLevel(), LevelStep(), currentLevelNumber);
    }
};

class LevelThemeParams : public RemoteParams {
public:
    LevelThemeParams();
    std::string Defaults() const override { return "0;default;default"; }
    int ChangeAfter() const { return GetParam<int>(0); }
    std::string Group() const { return GetParam<std::string>(1); }
    std::string SkinsGroup() const { return GetParam<std::string>(2); }
};

class RepeatParams : public RemoteParams {
public:
    RepeatParams();
    std::string Defaults() const override { return "-1;-1;-1"; }
    int TargetValue() const { return GetParam<int>(0); }
    int FirstRepeat() const { return GetParam<int>(1); }
    int NextRepeats() const { return GetParam<int>(2); }
    bool CheckValue(int value) const {
        return CheckValue(value, TargetValue(), FirstRepeat(), NextRepeats());
    }
    static bool CheckValue(int value, int targetValue, int firstRepeat, int nextRepeats);
};

class ItemOpeningParams : public RemoteParams {
public:
    ItemOpeningParams();
    std::string Defaults() const override { return "0;0"; }
    float AddToItemOpeningProgress() const { return GetParam<float>(0); }
    int FreeTries() const { return GetParam<int>(1); }
};

}  // namespace Game::Scripts::Runtime::Integrations
