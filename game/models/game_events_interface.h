/*
 * Wraps a model of four parameterless events so that listening and raising go through separate
 * calls. Construction with a model binds the references; the getters hand out three of them as
 * read-only events, and the Invoke methods raise those same three. _saveAll has no such wrapper
 * and is used directly.
 */
#pragma once
// Typed accessor of the GameEvents model (content/models/GameEvents): one reference per member, bound by the
// member hash of the member's GUID.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

class GameEventsInterface : public DataModelInterface {
    // The two strings are the names the type can be looked up by, the second as a suffix after a
    // comma: "Tarnwick.MVVM.Runtime.GameEventsInterface, Game.Scripts".
    ENGINE_RECORD_POLY(GameEventsInterface, DataModelInterface, "Tarnwick.MVVM.Runtime.GameEventsInterface",
                       "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        static constexpr std::int32_t levelStarted =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"f32fef82-2e55-47e7-8ee4-26f66088c5bf");
        static constexpr std::int32_t playerDied =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"d6f88c58-7fa7-40c2-9549-eec3e7a40a15");
        static constexpr std::int32_t levelFailed =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"8e2998e4-ab1e-4e93-821f-5f54f7452dce");
        static constexpr std::int32_t saveAll =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"8537e3aa-e7c8-416c-9bcb-406c0dee68dc");
    };
    static constexpr const char* SourceGUID = "f7738b8f-9141-4a3f-8593-36c26a07941c";

    GameEventsInterface() = default;
    explicit GameEventsInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        // All four references have the same type, so the compiler can't catch a field paired with
        // another's id.
        CacheMember(_levelStarted, Ids::levelStarted);
        CacheMember(_playerDied, Ids::playerDied);
        CacheMember(_levelFailed, Ids::levelFailed);
        CacheMember(_saveAll, Ids::saveAll);
    }

    // Returned by reference, so a handler is added through the accessor's own field; the const and
    // non-const overloads reach the same one.
    const IReadOnlyEvent<>& LevelStarted() const { return _levelStarted; }
    const IReadOnlyEvent<>& PlayerDied() const { return _playerDied; }
    const IReadOnlyEvent<>& LevelFailed() const { return _levelFailed; }
    IReadOnlyEvent<>& LevelStarted() { return _levelStarted; }
    IReadOnlyEvent<>& PlayerDied() { return _playerDied; }
    IReadOnlyEvent<>& LevelFailed() { return _levelFailed; }
    // Needs a bound reference: on an empty one Invoke throws NullReferenceException, and this
    // holds for the two methods below as well.
    void InvokeLevelStart() { _levelStarted.Invoke(); }
    void InvokePlayerDeath() { _playerDied.Invoke(); }
    void InvokeLevelFail() { _levelFailed.Invoke(); }

    Event<> _saveAll;

private:
    Event<> _levelStarted;
    Event<> _playerDied;
    Event<> _levelFailed;
};

}  // namespace Tarnwick::MVVM::Runtime
