#pragma once
// Stat: a value built from baseValue and an ordered list of modifiers, with a change event.
//
// Value recomputes when a modifier changed or baseValue differs from the base of the last
// computation: the list is sorted by order (not stably), flat modifiers add, adjacent runs of
// summed percentages multiply once by 1 + their sum, multiplied percentages multiply by 1 + value;
// the result is rounded to 4 decimals, halves to even. Adding or removing modifiers raises
// onValueChanged(Value) when anyone listens; changing baseValue raises nothing.
//
// Copies take the serialized state (_value, baseValue) only, as cloning does: no modifiers, no listeners.
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "studio/core/stat_modifier.h"

namespace Tarnwick::Common::Runtime {

class Stat {
public:
    ENGINE_RECORD_POLY(Stat, void, "Tarnwick.Common.Runtime.Stat", "Tarnwick.Common.Runtime")

    using Modifier = std::shared_ptr<StatModifier>;

    Stat() = default;
    explicit Stat(float baseValue, std::vector<Modifier> initialModifiers = {});
    Stat(const Stat& other);
    Stat& operator=(const Stat& other);
    virtual ~Stat() = default;

    virtual float Value();
    operator float() { return Value(); }

    // A live read-only view, in calculation order after each computation.
    const std::vector<Modifier>& StatModifiers() const { return _statModifiers; }

    // ArgumentNullException for no modifier (here and in the constructor).
    virtual Modifier AddModifier(Modifier mod);
    // The first occurrence (by identity).
    virtual bool RemoveModifier(const Modifier& mod);
    virtual bool RemoveAllModifiers();
    // Every modifier whose source is that very object.
    virtual bool RemoveAllModifiersFromSource(const void* source);

    // -1, 0 or 1 by ascending order.
    virtual int CompareModifierOrder(const StatModifier& a, const StatModifier& b) const;

    ::Engine::OwnedEvent<Stat, float> onValueChanged;
    float baseValue = 0.0f;

protected:
    virtual float CalculateFinalValue();

private:
    void Changed();

    float _value = 0.0f;
    bool _isDirty = true;
    float _lastBaseValue = 0.0f;
    std::vector<Modifier> _statModifiers;
};

}  // namespace Tarnwick::Common::Runtime
