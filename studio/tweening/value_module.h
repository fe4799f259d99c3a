/*
 * Animates an arbitrary value: the getter supplies the start, the lerp function blends towards the
 * target and the setter writes the result. Get configures an instance, Activate fixes the two end
 * points, and OnUpdate then writes a blend of them.
 */
#pragma once
// ValueModule<T>: moves any value reached through a getter and a setter, with a lerp function.
#include <functional>
#include <memory>

#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

template <class T>
class ValueModule final : public TweenModule<ValueModule<T>> {
    ENGINE_GENERIC_RECORD(ValueModule, void, "Tarnwick.Tweening.Runtime.ValueModule`1",
                          "Tarnwick.Tweening.Runtime", T)

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Lerper = std::function<T(T, T, float)>;

    static std::shared_ptr<ValueModule> Get(Getter getter, Setter setter, Lerper lerper, T toValue) {
        std::shared_ptr<ValueModule> m = ValueModule::GetInstance();
        // Instances are reused from a pool, so each setting is overwritten here; the start value
        // is not read until Activate.
        m->_getter = std::move(getter);
        m->_setter = std::move(setter);
        m->set_lerper(std::move(lerper));
        m->_value = std::move(toValue);
        return m;
    }

    // False means that a Repeat loop replays the same end points instead of building on the last
    // result.
    bool RelativeValues() const override { return false; }
    void Activate() override {
        _fromValue = _getter();
        _toValue = _value;
    }
    void OnUpdate(float tweenProgress) override {
        _setter(_lerpFn ? _lerpFn(_fromValue, _toValue, tweenProgress)
                        : _lerper(_fromValue, _toValue, tweenProgress));
    }
    void CopyValuesTo(ValueModule& to) const override {
        to._getter = _getter;
        to._setter = _setter;
        // Goes through set_lerper so that the copy's direct pointer matches its own lerper. The
        // end points are not copied; the copy gets them from its own Activate.
        to.set_lerper(_lerper);
        to._value = _value;
    }

private:
    // A plain lerp function is called directly.
    void set_lerper(Lerper lerper) {
        _lerper = std::move(lerper);
        // target gives null unless the stored callable is exactly this function pointer type. A
        // lambda therefore leaves _lerpFn null and OnUpdate calls _lerper, which also clears any
        // pointer left from an earlier use.
        auto* plain = _lerper.template target<T (*)(T, T, float)>();
        _lerpFn = plain ? *plain : nullptr;
    }

    // What an update reads first.
    T (*_lerpFn)(T, T, float) = nullptr;
    T _fromValue{};
    T _toValue{};
    Setter _setter;
    Getter _getter;
    Lerper _lerper;
    T _value{};
};

template <class T>
void ValueModule<T>::Describe(::Engine::TypeBuilder<ValueModule<T>>& t) {
    t.template Implements<ITweenModule>();
}

}  // namespace Tarnwick::Tweening::Runtime
