/*
 * Gives the tests reflected types whose Describe functions decide which members content can set: a
 * member left out there, or marked NonSerialized, keeps its C++ default. Mover reports its
 * callbacks as lines in one shared journal, while Shape and AllKinds count theirs in members of
 * their own. RegisterTestTypes has to run before content names one of these types, and it empties
 * the journal as well.
 */
#pragma once
// Types shared by the asset tests: a configuration asset with every field kind, records, polymorphic
// values and components that record their callbacks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/config_asset.h"
#include "engine/core/enum_type.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace AssetsTest {

enum class Mode { Off = 0, Slow = 1, Fast = 2 };
// The enumerators are listed again by name, so a new one has to be added to both lines.
ENGINE_ENUM(Mode, "AssetsTest.Mode", "Game.Scripts", Off, Slow, Fast)

// Callback journal of the test components and records.
inline std::vector<std::string>& Journal() {
    // The static of an inline function is one object for the whole program, so components and
    // tests in different source files share this vector.
    static std::vector<std::string> j;
    return j;
}

// The defaults differ from zero and empty, which lets a test tell a key missing from the content
// (count stays 5) from one set to 0.
struct Inner {
    ENGINE_RECORD(Inner, void, "AssetsTest.Inner", "Game.Scripts")
    int count = 5;
    std::string label = "inner";
    Engine::Ref<Engine::GameObject> target;
};
inline void Inner::Describe(Engine::TypeBuilder<Inner>& t) {
    t.Field("count", &Inner::count).Public();
    // Content written with the former key "name" fills label too.
    t.Field("label", &Inner::label).Public().FormerlySerializedAs("name");
    t.Field("target", &Inner::target).Public();
}

// The polymorphic base: fields hold it through shared_ptr<Shape>, so the object behind one may be
// a Circle or a Square. The virtual destructor and the POLY form of the macro go with that use.
struct Shape : Engine::SerializationHooks {
    ENGINE_RECORD_POLY(Shape, void, "AssetsTest.Shape", "Game.Scripts")
    virtual ~Shape() = default;
    float size = 1.0f;
    int afterReads = 0;  // not serialized
    // A count and not a flag, so a second callback on the same object shows as 2.
    void OnAfterDeserialize() override { ++afterReads; }
};
inline void Shape::Describe(Engine::TypeBuilder<Shape>& t) {
    // The interface is declared to the type description as well as inherited in C++; Circle and
    // Square leave it to this base.
    t.Implements<Engine::SerializationHooks>();
    t.Field("size", &Shape::size).Public();
}

// Describes only its own radius; size is described by Shape, which the macro names as the base.
struct Circle : Shape {
    ENGINE_RECORD_POLY(Circle, Shape, "AssetsTest.Circle", "Game.Scripts")
    float radius = 2.0f;
};
inline void Circle::Describe(Engine::TypeBuilder<Circle>& t) {
    t.Field("radius", &Circle::radius).Public();
}

struct Square : Shape {
    ENGINE_RECORD_POLY(Square, Shape, "AssetsTest.Square", "Game.Scripts")
    int corners = 4;
    // A pointer to the base makes nesting possible to any depth, such as a square holding a square
    // holding a circle. It is null by default, which ends the chain.
    std::shared_ptr<Shape> inside;
};
inline void Square::Describe(Engine::TypeBuilder<Square>& t) {
    t.Field("corners", &Square::corners).Public();
    t.Field("inside", &Square::inside).Public();
}

// Every field kind the content format knows.
class AllKinds : public Engine::ConfigAsset {
    ENGINE_TYPE(AllKinds, Engine::ConfigAsset, "AssetsTest.AllKinds", "Game.Scripts")

public:
    bool flag = false;
    std::int32_t count = 7;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    std::uint32_t unsignedCount = 0;
    float ratio = 0.5f;
    double precise = 0;
    std::string text = "default";
    // Starts with a value, so a null read from content can be told from a missing key; maybeNumber
    // below starts empty for the opposite case.
    std::optional<std::string> maybeText = std::string("set");
    Mode mode = Mode::Slow;
    // The three components differ, so a mix-up of axes or a partly read vector is visible.
    Engine::Vector3 position{1, 2, 3};
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    Engine::Color color{1, 1, 1, 1};
    std::optional<int> maybeNumber;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<Mode> modes;
    std::vector<std::uint8_t> bytes;
    Inner inner;
    std::vector<Inner> inners;
    std::shared_ptr<Shape> shape;
    // Has the same type as shape, so that one object can be held by both fields and compared by
    // pointer.
    std::shared_ptr<Shape> sameShape;
    std::vector<std::shared_ptr<Shape>> shapes;
    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> prefabTransform;
    // Refers to its own class, so two asset files can point at each other and take the registry
    // through a load cycle.
    Engine::Ref<AllKinds> other;
    Engine::Boxed anything;
    int renamed = 0;
    int hidden = 11;  // described, not serialized
    int enables = 0;  // not described
    // Counts calls, so a test can see that loading enabled the asset once and that a repeated load
    // did not enable it again.
    void OnEnable() override { ++enables; }
};
inline void AllKinds::Describe(Engine::TypeBuilder<AllKinds>& t) {
    t.Field("flag", &AllKinds::flag).Public();
    t.Field("count", &AllKinds::count).Public();
    t.Field("big", &AllKinds::big).Public();
    t.Field("small", &AllKinds::small).Public();
    t.Field("unsignedCount", &AllKinds::unsignedCount).Public();
    t.Field("ratio", &AllKinds::ratio).Public();
    t.Field("precise", &AllKinds::precise).Public();
    t.Field("text", &AllKinds::text).Public();
    t.Field("maybeText", &AllKinds::maybeText).Public();
    t.Field("mode", &AllKinds::mode).Public();
    t.Field("position", &AllKinds::position).Public();
    t.Field("rotation", &AllKinds::rotation).Public();
    t.Field("color", &AllKinds::color).Public();
    t.Field("maybeNumber", &AllKinds::maybeNumber).Public();
    t.Field("numbers", &AllKinds::numbers).Public();
    t.Field("words", &AllKinds::words).Public();
    t.Field("modes", &AllKinds::modes).Public();
    t.Field("bytes", &AllKinds::bytes).Public();
    t.Field("inner", &AllKinds::inner).Public();
    t.Field("inners", &AllKinds::inners).Public();
    t.Field("shape", &AllKinds::shape).Public();
    t.Field("sameShape", &AllKinds::sameShape).Public();
    t.Field("shapes", &AllKinds::shapes).Public();
    t.Field("prefab", &AllKinds::prefab).Public();
    t.Field("prefabTransform", &AllKinds::prefabTransform).Public();
    t.Field("other", &AllKinds::other).Public();
    t.Field("anything", &AllKinds::anything).Public();
    t.Field("renamed", &AllKinds::renamed).Public().FormerlySerializedAs("oldName");
    // Present in the description but kept out of content: the value stays 11 whatever the file
    // says.
    t.Field("hidden", &AllKinds::hidden).Public().NonSerialized();
}

// A component that journals its callbacks and holds references.
class Mover : public Engine::ScriptBehaviour, public Engine::SerializationHooks {
    // The macro names ScriptBehaviour alone as the base; the hooks interface is added in Describe
    // through Implements.
    ENGINE_TYPE(Mover, Engine::ScriptBehaviour, "AssetsTest.Mover", "Game.Scripts")

public:
    float speed = 1.0f;
    // The references come in three kinds: a game object here, a component of this same class in
    // partner, and an engine component in anchor. The list repeats the first kind as elements.
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Mover> partner;
    Engine::Ref<Engine::Transform> anchor;
    std::vector<Engine::Ref<Engine::GameObject>> list;
    Inner inner;
    std::shared_ptr<Shape> shape;
    int runtimeState = 0;  // not described

    // For a name() of "Bullet" the three callbacks write "Awake Bullet", "OnEnable Bullet" and
    // "After Bullet". The order of lines is the order of calls, and a prefab that is only loaded
    // should leave no Awake line.
    void Awake() override { Journal().push_back("Awake " + name()); }
    void OnEnable() override { Journal().push_back("OnEnable " + name()); }
    void OnAfterDeserialize() override { Journal().push_back("After " + name()); }
};
inline void Mover::Describe(Engine::TypeBuilder<Mover>& t) {
    t.Implements<Engine::SerializationHooks>();
    t.Field("speed", &Mover::speed).Public();
    t.Field("target", &Mover::target).Public();
    t.Field("partner", &Mover::partner).Public();
    t.Field("anchor", &Mover::anchor).Public();
    t.Field("list", &Mover::list).Public();
    t.Field("inner", &Mover::inner).Public();
    t.Field("shape", &Mover::shape).Public();
}

// Registers the test types by name (content finds types by full name) and clears the journal.
inline void RegisterTestTypes() {
    (void)Engine::TypeOf<Mode>();
    (void)Engine::TypeOf<Inner>();
    (void)Engine::TypeOf<Shape>();
    (void)Engine::TypeOf<Circle>();
    (void)Engine::TypeOf<Square>();
    (void)Engine::TypeOf<AllKinds>();
    (void)Engine::TypeOf<Mover>();
    Journal().clear();
}

}  // namespace AssetsTest
