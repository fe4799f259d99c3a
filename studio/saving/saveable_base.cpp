#include "studio/saving/saveable_base.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/saving/saving_messages.h"

namespace Tarnwick::Saving::Runtime {

bool SaveableBase::Register(const ::Engine::Ref<ISaveSystem>& saveSystem) {
    SaveSystem = saveSystem;
    return RegisteredSystem().AddSavedItem(*this);
}

std::string SaveableBase::DisplayText() const {
    return name() + " (" + GetType()->FullName() + ")";
}

ISaveSystem& SaveableBase::RegisteredSystem() const {
    if (!SaveSystem)
        throw ::Engine::InvalidOperationException(::Engine::Format(SavingText::NotRegistered, ID()));
    return *SaveSystem;
}

void SaveableBase::Describe(::Engine::TypeBuilder<SaveableBase>& t) {
    t.Field("_saveID", &SaveableBase::_saveID).SerializeField();
    t.Field("SuccessfulyLoaded", &SaveableBase::SuccessfulyLoaded).Public().NonSerialized();
}

}  // namespace Tarnwick::Saving::Runtime
