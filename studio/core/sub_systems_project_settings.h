/*
 * Gives read-only access to a list that is filled through the type description, since the class
 * offers no setter. Callers get a reference or iterators into the live list, so code that calls
 * out while walking it should take a copy first.
 */
#pragma once
// The project's list of sub-systems, in designer order; enumerable over that list.
#include <vector>

#include "engine/core/ref.h"
#include "studio/core/project_settings_asset.h"
#include "studio/core/sub_system.h"

namespace Tarnwick::Common::Runtime {

class SubSystemsProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<SubSystemsProjectSettings> {
    ENGINE_TYPE(SubSystemsProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<SubSystemsProjectSettings>,
                "Tarnwick.Common.Runtime.SubSystemsProjectSettings", "Tarnwick.Common.Runtime")

public:
    using List = std::vector<::Engine::Ref<SubSystem>>;

    const List& SubSystems() const { return _subSystems; }
    List::const_iterator begin() const { return _subSystems.begin(); }
    List::const_iterator end() const { return _subSystems.end(); }

private:
    // Entries can be null or repeated; nothing here filters them.
    List _subSystems;
};

}  // namespace Tarnwick::Common::Runtime
