#pragma once
// Typed accessor of the SceneManagerModel model (content/models/SceneManagerModel): one reference per member,
// bound by the member hash of the member's GUID.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

class SceneManagerModelInterface : public DataModelInterface {
    ENGINE_RECORD_POLY(SceneManagerModelInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.SceneManagerModelInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        static constexpr std::int32_t NextSceneGUID =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"8f9bde24-7279-4f16-862b-520fe62f24c6");
        static constexpr std::int32_t CompletedLevelsCount =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"cf2d5ed7-07f1-4121-9da8-005b58863338");
        static constexpr std::int32_t CurrentLevelNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"66776b52-94a3-4eeb-9b55-1033ac8a12bd");
        static constexpr std::int32_t BeforeLevelLoaded =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"8d3f8757-353c-4a66-b0d1-69c08b3a9494");
        static constexpr std::int32_t AfterLevelLoaded =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"55d77cd7-0709-4464-9b1b-a7e88eb72b1f");
        static constexpr std::int32_t BeforeLevelCompletion =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"7d222544-b41c-4d6e-9789-6ee22d230230");
        static constexpr std::int32_t AfterLevelCompletion =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"1fcc34af-b28a-467d-a69f-9ab38336a599");
    };
    static constexpr const char* SourceGUID = "890e66b6-5e91-4132-a118-5652745165a7";

    SceneManagerModelInterface() = default;
    explicit SceneManagerModelInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        CacheMember(NextSceneGUID, Ids::NextSceneGUID);
        CacheMember(CompletedLevelsCount, Ids::CompletedLevelsCount);
        CacheMember(CurrentLevelNumber, Ids::CurrentLevelNumber);
        CacheMember(BeforeLevelLoaded, Ids::BeforeLevelLoaded);
        CacheMember(AfterLevelLoaded, Ids::AfterLevelLoaded);
        CacheMember(BeforeLevelCompletion, Ids::BeforeLevelCompletion);
        CacheMember(AfterLevelCompletion, Ids::AfterLevelCompletion);
    }

    // Raises BeforeLevelLoaded, AfterLevelLoaded, BeforeLevelCompletion and AfterLevelCompletion from the
    // world graph manager's level workflow (before and after a load) and its class-wide completion
    // events, subscribed in that order. UnbindEvents removes them; binding twice binds once.
    void BindEvents();
    void UnbindEvents();

    SceneManagerModelInterface(const SceneManagerModelInterface&) = default;
    SceneManagerModelInterface& operator=(const SceneManagerModelInterface&) = default;
    ~SceneManagerModelInterface() override { UnbindEvents(); }

    Property<std::optional<std::string>> NextSceneGUID;
    Property<std::int32_t> CompletedLevelsCount;
    Property<std::int32_t> CurrentLevelNumber;
    Event<> BeforeLevelLoaded;
    Event<> AfterLevelLoaded;
    Event<> BeforeLevelCompletion;
    Event<> AfterLevelCompletion;

private:
    // The subscriptions of this object; a copy starts unbound.
    struct Binding {
        bool bound = false;
        ::Engine::EventToken tokens[4] = {};
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) { return *this; }
    };
    Binding _binding;
};

}  // namespace Tarnwick::MVVM::Runtime
