/*
 * Keeps a cached result over a list of shared modifiers. Each successful add or remove goes
 * through Changed, which marks the cache stale and computes at once only if someone listens;
 * otherwise the work waits for the next Value call. The computation sorts the stored list itself,
 * so reading a value can reorder what StatModifiers shows.
 */
#include "studio/core/stat.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/rounding.h"

namespace Tarnwick::Common::Runtime {

void Stat::Describe(::Engine::TypeBuilder<Stat>& t) {
    t.Field("_value", &Stat::_value).SerializeField();
    t.Field("baseValue", &Stat::baseValue).Public();
}

namespace {
void RequireModifier(const Stat::Modifier& mod) {
    if (!mod) throw ::Engine::ArgumentNullException("Value cannot be null.", "mod");
}
}  // namespace

Stat::Stat(float baseValue, std::vector<Modifier> initialModifiers) : baseValue(baseValue) {
    // Later code dereferences each entry unchecked, so null is refused before anything is stored.
    for (const Modifier& mod : initialModifiers) RequireModifier(mod);
    _statModifiers = std::move(initialModifiers);
}

// _isDirty keeps its default of true, so the copied _value is not returned before a recomputation.
Stat::Stat(const Stat& other) : baseValue(other.baseValue), _value(other._value) {}

Stat& Stat::operator=(const Stat& other) {
    // Without this check, self-assignment would clear the stat's own modifiers. Listeners of the
    // target stay attached and are not raised.
    if (this != &other) {
        baseValue = other.baseValue;
        _value = other._value;
        _isDirty = true;
        _statModifiers.clear();
    }
    return *this;
}

float Stat::Value() {
    // baseValue is a public field with no setter to mark it, so a direct write is noticed only by
    // this comparison.
    if (_isDirty || baseValue != _lastBaseValue) {
        _lastBaseValue = baseValue;
        _value = CalculateFinalValue();
        _isDirty = false;
    }
    return _value;
}

void Stat::Changed() {
    _isDirty = true;
    if (!onValueChanged.IsEmpty()) onValueChanged.Raise(Value());
}

Stat::Modifier Stat::AddModifier(Modifier mod) {
    RequireModifier(mod);
    _statModifiers.push_back(mod);
    Changed();
    return mod;
}

bool Stat::RemoveModifier(const Modifier& mod) {
    auto it = std::find(_statModifiers.begin(), _statModifiers.end(), mod);
    if (it == _statModifiers.end()) return false;
    _statModifiers.erase(it);
    Changed();
    return true;
}

bool Stat::RemoveAllModifiers() {
    if (_statModifiers.empty()) return false;
    _statModifiers.clear();
    Changed();
    return true;
}

bool Stat::RemoveAllModifiersFromSource(const void* source) {
    // A null source matches the modifiers created without one. However many go, listeners hear one
    // event.
    const auto removed =
        std::erase_if(_statModifiers, [source](const Modifier& m) { return m->source == source; });
    if (removed == 0) return false;
    Changed();
    return true;
}

int Stat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) const {
    if (a.order < b.order) return -1;
    if (a.order > b.order) return 1;
    return 0;
}

float Stat::CalculateFinalValue() {
    // An override of CompareModifierOrder must stay a consistent ordering, as std::sort requires.
    std::sort(_statModifiers.begin(), _statModifiers.end(),
              [this](const Modifier& a, const Modifier& b) { return CompareModifierOrder(*a, *b) < 0; });
    float v = baseValue;
    float sum = 0.0f;
    for (std::size_t i = 0; i < _statModifiers.size(); ++i) {
        const StatModifier& mod = *_statModifiers[i];
        switch (mod.type) {
            case StatModifier::Type::Flat:
                v += mod.value;
                break;
            case StatModifier::Type::PercentAdd:
                sum += mod.value;
                // Looks ahead to close a run: 0.1 then 0.2 on 15 gives 15 * 1.3 = 19.5. Any other
                // kind in between, even an unknown one, ends the run.
                if (i + 1 >= _statModifiers.size() ||
                    _statModifiers[i + 1]->type != StatModifier::Type::PercentAdd) {
                    v *= 1.0f + sum;
                    sum = 0.0f;
                }
                break;
            case StatModifier::Type::PercentMult:
                v *= 1.0f + mod.value;
                break;
            default:
                break;  // unknown kinds do not take part
        }
    }
    return static_cast<float>(::Engine::RoundHalfEven(static_cast<double>(v), 4));
}

}  // namespace Tarnwick::Common::Runtime
