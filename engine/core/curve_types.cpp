/*
 * Builds the runtime type descriptors for animation curves, gradients and their keys. Each public
 * function keeps its descriptor in a local static and creates it through Make, which attaches a
 * default-value factory, an equality function and a name function, then the fields. Keys expose
 * plain members, while curves and gradients expose their lists through getters and setters so that
 * the setters' rules still apply to loaded data.
 */
#include "engine/core/curve_types.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/type_builder.h"

namespace Engine::CurveTypes {

namespace {

using detail::TypeAccess;

// The time goes through SameFloat because with a plain == a key holding NaN would differ from
// itself.
bool SameColorKey(const GradientColorKey& p, const GradientColorKey& q) {
    return p.color.Equals(q.color) && MathDetail::SameFloat(p.time, q.time);
}
bool SameAlphaKey(const GradientAlphaKey& p, const GradientAlphaKey& q) {
    return MathDetail::SameFloat(p.alpha, q.alpha) && MathDetail::SameFloat(p.time, q.time);
}
template <class T, class Same>
bool SameList(const std::vector<T>& x, const std::vector<T>& y, Same same) {
    // The size test must come first: this form of std::equal reads as many elements from y as x
    // has, so 3 keys against 2 would run past the end. Order counts too, as elements are compared
    // position by position.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), same);
}

// Takes untyped pointers to fit Type::EqualsFn. Nothing is checked here, so both must point at a
// Keyframe; the same holds for the other comparison functions and their types.
bool KeyframeEquals(const void* a, const void* b) {
    return static_cast<const Keyframe*>(a)->Equals(*static_cast<const Keyframe*>(b));
}
bool CurveEquals(const void* a, const void* b) {
    return SameList(static_cast<const AnimationCurve*>(a)->keys(),
                    static_cast<const AnimationCurve*>(b)->keys(),
                    [](const Keyframe& p, const Keyframe& q) { return p.Equals(q); });
}
bool ColorKeyEquals(const void* a, const void* b) {
    return SameColorKey(*static_cast<const GradientColorKey*>(a), *static_cast<const GradientColorKey*>(b));
}
bool AlphaKeyEquals(const void* a, const void* b) {
    return SameAlphaKey(*static_cast<const GradientAlphaKey*>(a), *static_cast<const GradientAlphaKey*>(b));
}
bool GradientEquals(const void* a, const void* b) {
    const auto& x = *static_cast<const Gradient*>(a);
    const auto& y = *static_cast<const Gradient*>(b);
    return x.mode() == y.mode() && SameList(x.colorKeys(), y.colorKeys(), SameColorKey) &&
           SameList(x.alphaKeys(), y.alphaKeys(), SameAlphaKey);
}

// Ignores the value, so any Keyframe yields "Engine.Keyframe". The descriptor is looked up when
// this is called, which must not happen while Make is still building it, as that would re-enter
// the static being initialised.
template <class T>
std::string Named(const void*) {
    return TypeOf<T>()->FullName();
}
template <class T>
void NewBox(Boxed& out) {
    out = Boxed::From(T{});
}

// The order matters: fields are described before Finish, and Register comes last so that a lookup
// by name cannot find a half-built type. The descriptor is not freed here; the callers' statics
// keep the pointer for the life of the process.
template <class T, class D>
const Type* Make(const char* fullName, Type::EqualsFn equals, D describe) {
    Type* t = TypeAccess::New(fullName, "Engine");
    TypeAccess::SetFlags(*t, true, false, false);  // engine data: not serializable, as the engine's vectors
    TypeAccess::SetBoxFactory(*t, &NewBox<T>);
    TypeAccess::SetValueOps(*t, equals, &Named<T>);
    TypeBuilder<T> b(*t);
    describe(b);
    TypeAccess::Finish(*t);
    Type::Register(t);
    return t;
}

}  // namespace

const Type* KeyframeType() {
    // A local static is initialised once even when threads race to the first call, so the type is
    // registered a single time.
    static const Type* t = Make<Keyframe>("Engine.Keyframe", &KeyframeEquals, [](TypeBuilder<Keyframe>& b) {
        b.Field("time", &Keyframe::time).Public();
        b.Field("value", &Keyframe::value).Public();
        b.Field("inTangent", &Keyframe::inTangent).Public();
        b.Field("outTangent", &Keyframe::outTangent).Public();
    });
    return t;
}

const Type* AnimationCurveType() {
    static const Type* t =
        Make<AnimationCurve>("Engine.AnimationCurve", &CurveEquals, [](TypeBuilder<AnimationCurve>& b) {
            // The getter lambda returns by value, so a reader gets a copy of the keys; editing
            // that copy changes nothing until it is set back. Writing hands the whole list to
            // set_keys, so keys at times 2 and 1 end up stored as 1 and 2.
            b.AccessorField<std::vector<Keyframe>>(
                 "keys", [](const AnimationCurve& c) { return c.keys(); },
                 [](AnimationCurve& c, std::vector<Keyframe> keys) { c.set_keys(std::move(keys)); })
                .Public();
        });
    return t;
}

const Type* GradientColorKeyType() {
    static const Type* t = Make<GradientColorKey>("Engine.GradientColorKey", &ColorKeyEquals,
                                                  [](TypeBuilder<GradientColorKey>& b) {
                                                      // Written directly, with no setter in between.
                                                      // Sorting applies only when a whole list of keys is
                                                      // given to a Gradient.
                                                      b.Field("color", &GradientColorKey::color).Public();
                                                      b.Field("time", &GradientColorKey::time).Public();
                                                  });
    return t;
}

const Type* GradientAlphaKeyType() {
    static const Type* t = Make<GradientAlphaKey>("Engine.GradientAlphaKey", &AlphaKeyEquals,
                                                  [](TypeBuilder<GradientAlphaKey>& b) {
                                                      b.Field("alpha", &GradientAlphaKey::alpha).Public();
                                                      b.Field("time", &GradientAlphaKey::time).Public();
                                                  });
    return t;
}

const Type* GradientType() {
    static const Type* t = Make<Gradient>("Engine.Gradient", &GradientEquals, [](TypeBuilder<Gradient>& b) {
        b.AccessorField<std::vector<GradientColorKey>>(
             "colorKeys", [](const Gradient& g) { return g.colorKeys(); },
             [](Gradient& g, std::vector<GradientColorKey> keys) { g.set_colorKeys(std::move(keys)); })
            .Public();
        b.AccessorField<std::vector<GradientAlphaKey>>(
             "alphaKeys", [](const Gradient& g) { return g.alphaKeys(); },
             [](Gradient& g, std::vector<GradientAlphaKey> keys) { g.set_alphaKeys(std::move(keys)); })
            .Public();
        // The mode is a field of its own, so it can be set without supplying either list of keys.
        b.AccessorField<GradientMode>(
             "mode", [](const Gradient& g) { return g.mode(); },
             [](Gradient& g, GradientMode m) { g.set_mode(m); })
            .Public();
    });
    return t;
}

}  // namespace Engine::CurveTypes
