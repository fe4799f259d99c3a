/*
 * Builds the runtime type descriptions for keyframes, animation curves and gradients. Each public
 * function creates its type on the first call and returns the same pointer afterwards. Make does
 * the shared work, combining an equality function, a default-value factory and a naming function
 * with a callback that lists the members.
 */
#include "studio/tweening/engine_value_types.h"

#include "engine/core/type_builder.h"

namespace Engine::TweeningValueTypes {

namespace {

using detail::TypeAccess;

bool SameKey(const Keyframe& a, const Keyframe& b) { return a.Equals(b); }

bool KeyframeEquals(const void* a, const void* b) {
    return SameKey(*static_cast<const Keyframe*>(a), *static_cast<const Keyframe*>(b));
}
// Curves are compared by their keys alone, in order. The size check must come first, because
// std::equal reads as many elements from y as x has.
bool CurveEquals(const void* a, const void* b) {
    const auto& x = static_cast<const AnimationCurve*>(a)->keys();
    const auto& y = static_cast<const AnimationCurve*>(b)->keys();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), SameKey);
}
// Gradients are equal when the mode and both key lists match. Keys are compared position by
// position, so the same keys in another order count as different.
bool GradientEquals(const void* a, const void* b) {
    const auto& x = *static_cast<const Gradient*>(a);
    const auto& y = *static_cast<const Gradient*>(b);
    auto sameColor = [](const GradientColorKey& p, const GradientColorKey& q) {
        return p.color.Equals(q.color) && MathDetail::SameFloat(p.time, q.time);
    };
    auto sameAlpha = [](const GradientAlphaKey& p, const GradientAlphaKey& q) {
        return MathDetail::SameFloat(p.alpha, q.alpha) && MathDetail::SameFloat(p.time, q.time);
    };
    return x.mode() == y.mode() && x.colorKeys().size() == y.colorKeys().size() &&
           x.alphaKeys().size() == y.alphaKeys().size() &&
           std::equal(x.colorKeys().begin(), x.colorKeys().end(), y.colorKeys().begin(), sameColor) &&
           std::equal(x.alphaKeys().begin(), x.alphaKeys().end(), y.alphaKeys().begin(), sameAlpha);
}
// The value is ignored: the text is the type's full name, the same for two different curves.
template <class T>
std::string Named(const void*) {
    return TypeOf<T>()->FullName();
}
template <class T>
void NewBox(Boxed& out) {
    out = Boxed::From(T{});
}

// The members are described before Finish, and Register comes last, so that the registry receives
// a completed type. The caller must run this once per type, which the static locals below ensure.
template <class T, class D>
const Type* Make(const char* fullName, Type::EqualsFn equals, D describe) {
    Type* t = TypeAccess::New(fullName, "Engine");
    TypeAccess::SetFlags(*t, true, true, false);
    TypeAccess::SetBoxFactory(*t, &NewBox<T>);
    TypeAccess::SetValueOps(*t, equals, &Named<T>);
    TypeBuilder<T> b(*t);
    describe(b);
    TypeAccess::Finish(*t);
    Type::Register(t);
    return t;
}

}  // namespace

// This list does not drive equality, which goes through Keyframe::Equals; a field added here is
// not compared unless Equals covers it.
const Type* KeyframeType() {
    static const Type* t = Make<Keyframe>("Engine.Keyframe", &KeyframeEquals, [](TypeBuilder<Keyframe>& b) {
        b.Field("time", &Keyframe::time).Public();
        b.Field("value", &Keyframe::value).Public();
        b.Field("inTangent", &Keyframe::inTangent).Public();
        b.Field("outTangent", &Keyframe::outTangent).Public();
    });
    return t;
}

// The keys are reached through properties: the content reader, which sets fields only, leaves
// a curve or a gradient as constructed.
const Type* AnimationCurveType() {
    static const Type* t =
        Make<AnimationCurve>("Engine.AnimationCurve", &CurveEquals, [](TypeBuilder<AnimationCurve>& b) {
            b.Property("keys", &AnimationCurve::keys, &AnimationCurve::set_keys);
        });
    return t;
}

// No members are described, yet gradients can still be boxed and compared, as Make sets that up
// separately.
const Type* GradientType() {
    static const Type* t = Make<Gradient>("Engine.Gradient", &GradientEquals, [](TypeBuilder<Gradient>&) {});
    return t;
}

}  // namespace Engine::TweeningValueTypes
