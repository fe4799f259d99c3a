/*
 * Gives game code typed access to one data model's four properties and one event. Handing a model
 * to the constructor leads to CacheMembers, which looks up each reference by its 32-bit id. The
 * values live in the model, so accessors of the same model share them. An accessor without a model
 * has empty references.
 */
#pragma once
// Typed accessor of the BuildingPiggyBankModel model (content/models/BuildingPiggyBankModel): one reference
// per member, bound by the member hash of the member's GUID.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

class BuildingPiggyBankModelInterface : public DataModelInterface {
    ENGINE_RECORD_POLY(BuildingPiggyBankModelInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.BuildingPiggyBankModelInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        // The hash is a constant expression, so the GUID text is turned into the id at compile
        // time.
        static constexpr std::int32_t Capacity =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"d9b95516-2129-4ee6-a26a-1dd05dee8fbc");
        static constexpr std::int32_t CollectedCurrency =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"5e0c04d3-2a60-459a-bb99-6d5559000952");
        static constexpr std::int32_t Fill =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"42ce3f6c-4087-46e0-8786-0ac7648ff316");
        static constexpr std::int32_t SelectionCapacityReward =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"342a2b94-aabb-4ed4-839c-5317cb262b42");
        static constexpr std::int32_t ClaimCollectedCurrencies =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"7601265a-847f-4436-922f-e5e790c05cdf");
    };
    // Kept as text and returned by GetSourceGUID; CacheMembers does not use it.
    static constexpr const char* SourceGUID = "6b2330cc-b466-463a-86aa-500ade9202f0";

    BuildingPiggyBankModelInterface() = default;
    // set_Model runs in this constructor's body, where the object already has this type; from a
    // base constructor a virtual call could not reach the CacheMembers override below.
    explicit BuildingPiggyBankModelInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        // Field and id are paired one to one: Capacity, CollectedCurrency and
        // SelectionCapacityReward share a type, so a swapped id would still compile.
        CacheMember(Capacity, Ids::Capacity);
        CacheMember(CollectedCurrency, Ids::CollectedCurrency);
        CacheMember(Fill, Ids::Fill);
        CacheMember(SelectionCapacityReward, Ids::SelectionCapacityReward);
        CacheMember(ClaimCollectedCurrencies, Ids::ClaimCollectedCurrencies);
    }

    Property<std::int32_t> Capacity;
    Property<std::int32_t> CollectedCurrency;
    Property<float> Fill;
    Property<std::int32_t> SelectionCapacityReward;
    Event<> ClaimCollectedCurrencies;
};

}  // namespace Tarnwick::MVVM::Runtime
