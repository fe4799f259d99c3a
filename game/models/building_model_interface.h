/*
 * Gives the building model's values and signals fixed C++ types, covering both properties that
 * hold a value and events that carry no arguments. A model is handed over through set_Model,
 * CacheMembers then links each field to its id, and callers work with the fields. Adding a member
 * takes a constant in Ids, a field, a CacheMember line and a line in Describe.
 */
#pragma once
// Typed accessor of the BuildingModel model (content/models/BuildingModel): one reference per member, bound
// by the member hash of the member's GUID.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

// The field initializers are empty, so an accessor built without a model has its fields
// default-constructed and tied to nothing by this class.
class BuildingModelInterface : public DataModelInterface {
    ENGINE_RECORD_POLY(BuildingModelInterface, DataModelInterface,
                       "Tarnwick.MVVM.Runtime.BuildingModelInterface", "Game.Scripts")

public:
    // Member ids: the member hashes of the members' GUIDs.
    struct Ids {
        // The GUID text is hashed by the compiler, so there is no hashing cost at run time. The
        // GUID must match the model's member exactly; a mistyped one still compiles and simply
        // gives a different number.
        static constexpr std::int32_t AvailableBuildCount =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"c68f96eb-0931-4d04-9096-f8139b2265ac");
        static constexpr std::int32_t OpenedBuildsCount =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"efb24461-1497-4860-ad96-ecf7ffb12056");
        static constexpr std::int32_t CurrentBuildNumber =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"dba9ffba-8256-46c2-bcf1-92d36013bf32");
        static constexpr std::int32_t MaxEnteredBuild =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"bdcfa494-717e-4ab6-92db-c037e372d5d6");
        static constexpr std::int32_t BuildingState =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"fbb010a3-2bf0-490f-8a57-9a651e0a7d0d");
        static constexpr std::int32_t RequestedHouseResources =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"5443389f-cd74-4e01-9099-208b9748ebb2");
        static constexpr std::int32_t InvestedHouseResources =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"9520227c-2d32-488e-b528-7cc78802ca9d");
        static constexpr std::int32_t LeftHouseResources =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"e676a12d-2fc2-44a0-a922-25747ea863ca");
        static constexpr std::int32_t BuildingProgress =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"41f165c1-4bc7-477a-ae21-59cf3c0470cb");
        static constexpr std::int32_t BuildingAttractionPoint =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"1534404f-fe5b-4d83-b063-6fd1d6845347");
        static constexpr std::int32_t BuildingLocalizedName =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"c5b47947-0ba2-4e81-b9c2-4aca948008a2");
        static constexpr std::int32_t IsCompleteAnimation =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"3d3d8261-d132-4eab-b297-8b512aa3996e");
        // Event ids are made in the same way as property ids and share one number space with them.
        // Whether an id means a value or a signal is decided by the type of the field it is paired
        // with.
        static constexpr std::int32_t OnBuilding =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"3b4598c2-6d78-468c-99b2-fb0bf03c1b3e");
        static constexpr std::int32_t OnBuilt =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"78700c5e-83ed-458f-bc0f-70dfcd625eab");
        static constexpr std::int32_t SelectPreviousHouse =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"df61b6f7-a23b-4e6c-9757-e544f33d7c34");
        static constexpr std::int32_t SelectNextHouse =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"7167b7df-865a-4041-a3ad-41251d3c24d1");
        static constexpr std::int32_t OnNewLocationUnlocked =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"aef53e2c-d425-4629-b117-e919a33315b3");
        static constexpr std::int32_t AddHammersRewarded =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"a26e7480-d5a3-4d80-859c-2102e10d480f");
        static constexpr std::int32_t EntryPrice =
            ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u"a7f31402-9100-4fdf-855f-0626ae917a42");
    };
    // Names the model itself, not one of its members, and so stays a plain string.
    static constexpr const char* SourceGUID = "cfbe5dac-1348-42af-bb3d-501e20e5be1a";

    BuildingModelInterface() = default;
    // Explicit, so a model reference does not silently turn into an accessor. The base is told
    // about the model only in this body, once the fields below exist and a virtual call would
    // reach this class's CacheMembers.
    explicit BuildingModelInterface(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }

    // Builds a new string from the constant on each call, so the result belongs to the caller.
    std::string GetSourceGUID() const override { return SourceGUID; }
    // Each field must appear here once with the id of the same name. The compiler cannot check
    // that pairing: many members share the int32 type, so a crossed pair would go unnoticed until
    // the values look wrong.
    void CacheMembers() override {
        CacheMember(AvailableBuildCount, Ids::AvailableBuildCount);
        CacheMember(OpenedBuildsCount, Ids::OpenedBuildsCount);
        CacheMember(CurrentBuildNumber, Ids::CurrentBuildNumber);
        CacheMember(MaxEnteredBuild, Ids::MaxEnteredBuild);
        CacheMember(BuildingState, Ids::BuildingState);
        CacheMember(RequestedHouseResources, Ids::RequestedHouseResources);
        CacheMember(InvestedHouseResources, Ids::InvestedHouseResources);
        CacheMember(LeftHouseResources, Ids::LeftHouseResources);
        CacheMember(BuildingProgress, Ids::BuildingProgress);
        CacheMember(BuildingAttractionPoint, Ids::BuildingAttractionPoint);
        CacheMember(BuildingLocalizedName, Ids::BuildingLocalizedName);
        CacheMember(IsCompleteAnimation, Ids::IsCompleteAnimation);
        // The same call takes events too, so their lines differ from the property lines only in
        // the field's type.
        CacheMember(OnBuilding, Ids::OnBuilding);
        CacheMember(OnBuilt, Ids::OnBuilt);
        CacheMember(SelectPreviousHouse, Ids::SelectPreviousHouse);
        CacheMember(SelectNextHouse, Ids::SelectNextHouse);
        CacheMember(OnNewLocationUnlocked, Ids::OnNewLocationUnlocked);
        CacheMember(AddHammersRewarded, Ids::AddHammersRewarded);
        CacheMember(EntryPrice, Ids::EntryPrice);
    }

    Property<std::int32_t> AvailableBuildCount;
    Property<std::int32_t> OpenedBuildsCount;
    Property<std::int32_t> CurrentBuildNumber;
    Property<std::int32_t> MaxEnteredBuild;
    // A plain bool despite its name, so it can tell just two states apart.
    Property<bool> BuildingState;
    // The requested, invested and left amounts are three separate model members. Nothing in this
    // class computes one from the others, so code that changes one must not expect the rest to
    // follow from here.
    Property<std::int32_t> RequestedHouseResources;
    Property<std::int32_t> InvestedHouseResources;
    Property<std::int32_t> LeftHouseResources;
    // A float, unlike the whole-number counts around it; this class neither clamps it nor sets a
    // range.
    Property<float> BuildingProgress;
    // Typed as the general component reference, so code that needs a more specific component has
    // to narrow it itself.
    Property<::Engine::Ref<::Engine::Component>> BuildingAttractionPoint;
    // Optional, which keeps "no name" distinct from an empty name.
    Property<std::optional<std::string>> BuildingLocalizedName;
    Property<bool> IsCompleteAnimation;
    // The events carry no arguments, so a handler that needs details, such as which building is
    // meant, has to read them from the properties.
    Event<> OnBuilding;
    Event<> OnBuilt;
    Event<> SelectPreviousHouse;
    Event<> SelectNextHouse;
    Event<> OnNewLocationUnlocked;
    // Properties again after the events; the order of declaration has no effect on binding, which
    // goes by id.
    Property<std::int32_t> AddHammersRewarded;
    Property<std::int32_t> EntryPrice;
};

}  // namespace Tarnwick::MVVM::Runtime
