/*
 * Gives typed access to eight integer and two boolean properties of one model. The object holds
 * references and no values of its own: construction hands the model to set_Model, CacheMembers
 * ties each field to the member with its id, and reads and writes then go to the model. Two
 * accessors of one model therefore see each other's changes. With no model the references stay
 * empty, and reading a value throws NullReferenceException.
 */
#pragma once
// Typed accessor of the PlayerPersistentData model (content/models/PlayerPersistentData): one reference per
// member, bound by the member hash of the member's GUID.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

class PlayerPersistentDataInterface : public DataModelInterface {
    ENGINE_RECORD_POLY(PlayerPersistentDataInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.PlayerPersistentDataInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        // Keyed by GUID, so renaming the member in the content leaves this id as it is; only a
        // different GUID changes it.
        static constexpr std::int32_t LevelMoney =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"0e4b8387-59f1-4461-a635-4d8360ff21ea");
        static constexpr std::int32_t AllMoney =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"38a3589d-5097-4fd3-816e-64d173a60735");
        static constexpr std::int32_t LevelHammers =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"73142947-7653-490e-8cba-7b0458291d6b");
        static constexpr std::int32_t LevelKeys =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"4df62427-efdb-489d-bc3d-2338d0ba4cda");
        static constexpr std::int32_t AllKeys =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"0180bff5-36ec-4cec-9e16-53e2da7e75b3");
        static constexpr std::int32_t AllHammers =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"f1d1f850-c159-47be-850d-443dbfa18577");
        static constexpr std::int32_t SkipRV =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"a268a65e-c586-4ce6-9b75-f2fd9869319b");
        static constexpr std::int32_t Gems =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"53257c1a-5994-4d07-85a4-37a8f12baf4f");
        static constexpr std::int32_t VipAvailable =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"1aa8670c-2083-4d2c-a8a9-b195e8fda0ce");
        static constexpr std::int32_t VipItemOpenedBefore =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"c0026ed2-694f-44ef-b9a0-73d8aa97654d");
    };
    static constexpr const char* SourceGUID = "a65bff62-6b22-4c23-9046-f9244760762f";

    // Leaves the model unset; CacheMembers on such an object logs no error and binds nothing.
    PlayerPersistentDataInterface() = default;
    // explicit keeps a model reference from turning into an accessor by implicit conversion.
    explicit PlayerPersistentDataInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        // Eight of the ten fields share one type, so pairing LevelKeys with the id of AllKeys
        // would compile; the accessor test compares ids to catch it.
        CacheMember(LevelMoney, Ids::LevelMoney);
        CacheMember(AllMoney, Ids::AllMoney);
        CacheMember(LevelHammers, Ids::LevelHammers);
        CacheMember(LevelKeys, Ids::LevelKeys);
        CacheMember(AllKeys, Ids::AllKeys);
        CacheMember(AllHammers, Ids::AllHammers);
        CacheMember(SkipRV, Ids::SkipRV);
        CacheMember(Gems, Ids::Gems);
        CacheMember(VipAvailable, Ids::VipAvailable);
        CacheMember(VipItemOpenedBefore, Ids::VipItemOpenedBefore);
    }

    Property<std::int32_t> LevelMoney;
    Property<std::int32_t> AllMoney;
    Property<std::int32_t> LevelHammers;
    Property<std::int32_t> LevelKeys;
    Property<std::int32_t> AllKeys;
    Property<std::int32_t> AllHammers;
    // An integer, unlike the two boolean flags below.
    Property<std::int32_t> SkipRV;
    Property<std::int32_t> Gems;
    Property<bool> VipAvailable;
    Property<bool> VipItemOpenedBefore;
};

}  // namespace Tarnwick::MVVM::Runtime
