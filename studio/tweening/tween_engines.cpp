/*
 * Creates the engines at start-up and finds them again by update type. InitRuntimeEngines empties
 * the shared registry, then CreateEngine builds each engine, sets its capacity and calls Register,
 * which files it in the slot of its update type. GetEngine reads that slot, while EnumerateEngines
 * and StopAllTweens follow the order of registration. InitRuntimeEngines has to run before
 * GetEngine, which throws on an empty slot.
 */
#include "studio/tweening/tween_engines.h"

#include <array>
#include <string>

#include "engine/core/base/statics.h"
#include "engine/core/object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "studio/tweening/engine_base.h"
#include "studio/tweening/segmented_engine.h"
#include "studio/tweening/tweening_project_settings.h"

namespace Tarnwick::Tweening::Runtime {

namespace {

struct Registry {
    // Indexed by the enum's numeric value, so LateFrame (2) is byType[2]. A new UpdateType value
    // of 4 or more needs larger arrays and a higher bound in Slot.
    std::array<::Engine::Ref<ITweenEngine>, 4> byType;
    std::array<bool, 4> present{};
    std::vector<UpdateType> order;  // insertion order
};

Registry& TheRegistry() {
    return ::Engine::Statics::Instance<Registry>();
}

std::size_t Slot(UpdateType type) {
    // A negative value wraps to a huge unsigned number, so the one test below rejects both ends of
    // the range.
    auto i = static_cast<std::size_t>(type);
    if (i >= 4)
        throw ::Engine::KeyNotFoundException("The given key '" + ::Engine::Enum::ToString(type) +
                                             "' was not present in the dictionary.");
    return i;
}

}  // namespace

void TweenEngines::InitRuntimeEngines() {
    // Register throws on an occupied slot, so a second start-up run would fail without this reset.
    TheRegistry() = Registry();
    ::Engine::Ref<::Engine::GameObject> object = ::Engine::GameObject::Create(ObjectName);
    ::Engine::Object::DontDestroyOnLoad(object);
    const TweeningProjectSettings::Values settings = TweeningProjectSettings::Current();
    CreateEngine<PerFrameEngine>(*object, settings.UpdateCapacity);
    CreateEngine<PhysicsStepEngine>(*object, settings.FixedCapacity);
    CreateEngine<LateFrameEngine>(*object, settings.LateCapacity);
    CreateEngine<SegmentedEngine>(*object, settings.SegmentedCapacity);
}

void TweenEngines::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "InitRuntimeEngines",
                                  &TweenEngines::InitRuntimeEngines);
}

void TweenEngines::Register(::Engine::Ref<ITweenEngine> engine) {
    Registry& r = TheRegistry();
    const UpdateType type = engine->updateType();
    const std::size_t slot = Slot(type);
    if (r.present[slot])
        throw ::Engine::DuplicateKeyException(::Engine::Format(::Engine::ExceptionText::DuplicateKey, type));
    // Written only after both checks, so a rejected engine leaves the registry as it was.
    r.present[slot] = true;
    r.byType[slot] = std::move(engine);
    r.order.push_back(type);
}

ITweenEngine& TweenEngines::GetEngine(UpdateType updateType) {
    Registry& r = TheRegistry();
    const std::size_t slot = Slot(updateType);
    if (!r.present[slot])
        throw ::Engine::KeyNotFoundException("The given key '" + ::Engine::Enum::ToString(updateType) +
                                             "' was not present in the dictionary.");
    return *r.byType[slot];
}

std::vector<::Engine::Ref<ITweenEngine>> TweenEngines::EnumerateEngines() {
    Registry& r = TheRegistry();
    std::vector<::Engine::Ref<ITweenEngine>> out;
    for (UpdateType t : r.order) out.push_back(r.byType[static_cast<std::size_t>(t)]);
    return out;
}

void TweenEngines::StopAllTweens(bool invokeCallbacks) {
    // EnumerateEngines returns its own vector, so callbacks run by StopAll cannot invalidate this
    // loop, even if they change the registry.
    for (const auto& engine : EnumerateEngines())
        if (engine) engine->StopAll(invokeCallbacks);
}

}  // namespace Tarnwick::Tweening::Runtime
