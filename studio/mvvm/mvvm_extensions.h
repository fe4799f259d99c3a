#pragma once
// Member lookup by GUID text or by member hash, through the model's members cache.
#include <cstdint>
#include <string_view>

#include "engine/core/ref.h"
#include "studio/mvvm/data_model.h"

namespace Tarnwick::MVVM::Runtime {

struct MVVMExtensions {
    static bool TryGetMember(DataModel& model, std::string_view guid, ::Engine::Ref<DataModelMember>& member) {
        return model.MembersCache().TryGetMember(guid, member);
    }
    static bool TryGetMember(DataModel& model, std::int32_t guidHash, ::Engine::Ref<DataModelMember>& member) {
        return model.MembersCache().TryGetMember(guidHash, member);
    }
    // Kept only when the member is an M.
    template <class M>
    static bool TryGetMember(DataModel& model, std::string_view guid, ::Engine::Ref<M>& member) {
        return TryGetMember(model, ::Tarnwick::Core::Runtime::GUIDField::StringToHash(guid), member);
    }
    template <class M>
    static bool TryGetMember(DataModel& model, std::int32_t guidHash, ::Engine::Ref<M>& member) {
        ::Engine::Ref<DataModelMember> found;
        const bool ok = model.MembersCache().TryGetMember(guidHash, found);
        member = ok ? ::Engine::RefCast<M>(found) : ::Engine::Ref<M>();
        return static_cast<bool>(member);
    }
};

}  // namespace Tarnwick::MVVM::Runtime
