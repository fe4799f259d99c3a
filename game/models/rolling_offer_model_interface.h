/*
 * Binds typed fields to a model that mixes integers, a float, flags, an optional string and one
 * event. The route is the same for each: a compile-time id, a CacheMember call pairing it with the
 * field, and afterwards direct use of the field as a window on the model's member. A member absent
 * from the model leaves its field empty and is logged as an error when the accessor binds.
 */
#pragma once
// Typed accessor of the RollingOfferModel model (content/models/RollingOfferModel): one reference per member,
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

class RollingOfferModelInterface : public DataModelInterface {
    // The first string is the name that type lookup uses, so content naming this type depends on
    // it staying the same.
    ENGINE_RECORD_POLY(RollingOfferModelInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.RollingOfferModelInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        // BonusCarouselInterface also has a ClaimNumber id; nesting Ids in the class keeps the two
        // apart.
        static constexpr std::int32_t ClaimNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"342e68d6-a94e-4700-9c8a-92c7a7c1f02f");
        static constexpr std::int32_t CorrectionMultiplierNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"e633c6f7-fecf-48f2-a369-f73561d1ad58");
        static constexpr std::int32_t CorrectionValue =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"d20831af-1d9e-4cb2-a03f-51fae5f451e8");
        static constexpr std::int32_t JData =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"941e36aa-0d73-4714-ad53-7d7da859d1cb");
        static constexpr std::int32_t OpenRollingOffer =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"da7b1c18-fb2f-45d5-9cc5-d2e786dec423");
        static constexpr std::int32_t RollingOfferAvailable =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"ec1483a7-eef5-4a2c-96d8-98197e3e47bf");
        static constexpr std::int32_t RollingOfferEmpty =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"815d46b8-acb2-4cab-9968-b30e83258ead");
        static constexpr std::int32_t IsMenuOpened =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"3baf2bb3-1b09-4e3e-aa6a-75e2877288a6");
    };
    static constexpr const char* SourceGUID = "edd81577-2ca7-4220-9cea-bf2e31c82b32";

    RollingOfferModelInterface() = default;
    // The reference is taken by value and moved on, which saves a second reference copy.
    explicit RollingOfferModelInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override {
        CacheMember(ClaimNumber, Ids::ClaimNumber);
        CacheMember(CorrectionMultiplierNumber, Ids::CorrectionMultiplierNumber);
        CacheMember(CorrectionValue, Ids::CorrectionValue);
        CacheMember(JData, Ids::JData);
        // Events go through the same CacheMember call as properties; the field's type decides what
        // is expected.
        CacheMember(OpenRollingOffer, Ids::OpenRollingOffer);
        CacheMember(RollingOfferAvailable, Ids::RollingOfferAvailable);
        CacheMember(RollingOfferEmpty, Ids::RollingOfferEmpty);
        CacheMember(IsMenuOpened, Ids::IsMenuOpened);
    }

    Property<std::int32_t> ClaimNumber;
    Property<std::int32_t> CorrectionMultiplierNumber;
    Property<float> CorrectionValue;
    // The optional tells a member with no string from one with an empty string.
    Property<std::optional<std::string>> JData;
    Event<> OpenRollingOffer;
    Property<bool> RollingOfferAvailable;
    Property<bool> RollingOfferEmpty;
    Property<bool> IsMenuOpened;
};

}  // namespace Tarnwick::MVVM::Runtime
