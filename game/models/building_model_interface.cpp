/*
 * Registers the building accessor's fields with the type system as public, properties and events
 * alike, in the order in which the header declares them. This list covers the same members as
 * CacheMembers, but the two serve different ends: this one exposes the fields by name, while the
 * other ties them to model members by id.
 */
#include "game/models/building_model_interface.h"

namespace Tarnwick::MVVM::Runtime {

void BuildingModelInterface::Describe(::Engine::TypeBuilder<BuildingModelInterface>& t) {
    t.Field("AvailableBuildCount", &BuildingModelInterface::AvailableBuildCount).Public();
    t.Field("OpenedBuildsCount", &BuildingModelInterface::OpenedBuildsCount).Public();
    t.Field("CurrentBuildNumber", &BuildingModelInterface::CurrentBuildNumber).Public();
    t.Field("MaxEnteredBuild", &BuildingModelInterface::MaxEnteredBuild).Public();
    t.Field("BuildingState", &BuildingModelInterface::BuildingState).Public();
    t.Field("RequestedHouseResources", &BuildingModelInterface::RequestedHouseResources).Public();
    t.Field("InvestedHouseResources", &BuildingModelInterface::InvestedHouseResources).Public();
    t.Field("LeftHouseResources", &BuildingModelInterface::LeftHouseResources).Public();
    t.Field("BuildingProgress", &BuildingModelInterface::BuildingProgress).Public();
    t.Field("BuildingAttractionPoint", &BuildingModelInterface::BuildingAttractionPoint).Public();
    t.Field("BuildingLocalizedName", &BuildingModelInterface::BuildingLocalizedName).Public();
    t.Field("IsCompleteAnimation", &BuildingModelInterface::IsCompleteAnimation).Public();
    // Events are registered with the same call as properties; the field's own type is what tells
    // the two apart.
    t.Field("OnBuilding", &BuildingModelInterface::OnBuilding).Public();
    t.Field("OnBuilt", &BuildingModelInterface::OnBuilt).Public();
    t.Field("SelectPreviousHouse", &BuildingModelInterface::SelectPreviousHouse).Public();
    t.Field("SelectNextHouse", &BuildingModelInterface::SelectNextHouse).Public();
    t.Field("OnNewLocationUnlocked", &BuildingModelInterface::OnNewLocationUnlocked).Public();
    t.Field("AddHammersRewarded", &BuildingModelInterface::AddHammersRewarded).Public();
    // A member added to the header needs its own line here as well, since nothing derives this
    // list from the declarations.
    t.Field("EntryPrice", &BuildingModelInterface::EntryPrice).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
