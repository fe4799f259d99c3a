/*
 * Gives one data model's values fixed C++ types, so that callers use fields rather than look
 * members up by id. The model comes in through set_Model, and CacheMembers pairs each field with
 * its constant from Ids. The fields, the ids and the pairing are separate lists that must be kept
 * in step.
 */
#pragma once
// Typed accessor of the BonusCarouselModel model (content/models/BonusCarouselModel): one reference per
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

class BonusCarouselInterface : public DataModelInterface {
    ENGINE_RECORD_POLY(BonusCarouselInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.BonusCarouselInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        // Computed at compile time from the GUID text, not from the member's name. Renaming the
        // constant leaves the binding alone, while changing one character of the GUID changes the
        // id. The nested struct lets ids and fields share the same names.
        static constexpr std::int32_t StartFromLevel =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"cabdd31a-c1d7-428c-a491-deaf5c58f350");
        static constexpr std::int32_t ClaimNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"30e3d466-36fb-47aa-bb9e-1680f9f1f514");
        static constexpr std::int32_t CorrectionValue =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"348ba750-fb35-40a7-a38e-a46516043de9");
        static constexpr std::int32_t CorrectionMultiplierNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"00126feb-5f85-407d-acd4-cc99513fa276");
        static constexpr std::int32_t BonusCarouselAvailable =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"5bbb3650-ebf4-4c81-9b09-7802c6cb7c00");
        static constexpr std::int32_t JData =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"6e2131dd-5fa7-4231-87c2-e084e70f4ba0");
        static constexpr std::int32_t ClearedRewards =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"28cdb66b-a736-4374-91d5-169dc2f8a02b");
        static constexpr std::int32_t RewardAvailable =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"b7334b58-4e2c-4170-89b3-4b2149bfaa33");
    };
    // Identifies the model as a whole; unlike the member GUIDs it is kept as text and not hashed
    // here.
    static constexpr const char* SourceGUID = "8396c894-74c9-4ac6-8754-2bbabffec0f3";

    BonusCarouselInterface() = default;
    // set_Model is called from this body because the property fields are constructed by then and
    // virtual calls already reach this class's overrides. In the base constructor neither would be
    // true.
    explicit BonusCarouselInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        // Field and id are matched only by this line. Swapping the ids of two int32 members would
        // still compile and would bind each to the other's value.
        CacheMember(StartFromLevel, Ids::StartFromLevel);
        CacheMember(ClaimNumber, Ids::ClaimNumber);
        CacheMember(CorrectionValue, Ids::CorrectionValue);
        CacheMember(CorrectionMultiplierNumber, Ids::CorrectionMultiplierNumber);
        CacheMember(BonusCarouselAvailable, Ids::BonusCarouselAvailable);
        CacheMember(JData, Ids::JData);
        CacheMember(ClearedRewards, Ids::ClearedRewards);
        CacheMember(RewardAvailable, Ids::RewardAvailable);
    }

    Property<std::int32_t> StartFromLevel;
    Property<std::int32_t> ClaimNumber;
    Property<float> CorrectionValue;
    Property<std::int32_t> CorrectionMultiplierNumber;
    Property<bool> BonusCarouselAvailable;
    // Optional, so an absent string can be told apart from an empty one.
    Property<std::optional<std::string>> JData;
    Property<bool> ClearedRewards;
    Property<bool> RewardAvailable;
};

}  // namespace Tarnwick::MVVM::Runtime
