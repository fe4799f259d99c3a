#include "studio/saving/static_container.h"

namespace Tarnwick::Saving::Runtime {

void StaticContainer::Deserialize(Entries entries) {
    _runtimeData.FromSave(entries);
    _file = std::move(entries);
}

}  // namespace Tarnwick::Saving::Runtime
