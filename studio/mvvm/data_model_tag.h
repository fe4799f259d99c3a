#pragma once
// Model tags: markers with a GUID and a value type, no value and no notification. They never save.
#include <cstdint>

#include "engine/core/type.h"
#include "studio/mvvm/data_model_member.h"
#include "studio/mvvm/event_interfaces.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class DataModelTag;

template <>
class DataModelTag<void> : public DataModelMember, public virtual IDataModelTag<void> {
    ENGINE_TYPE_PLAIN(DataModelTag<void>, DataModelMember, "Tarnwick.MVVM.Runtime.DataModelTag",
                      "Tarnwick.MVVM.Runtime")

public:
    bool SaveState() const override { return false; }
    ::Engine::Boxed State() const override;
    void set_State(const ::Engine::Boxed&) override {}
    ::Engine::Boxed DefaultState() const override;
    // The tag's own class.
    const ::Engine::Type* GetGenericType() const override { return GetType(); }
};

template <class T>
class DataModelTag : public DataModelTag<void> {
    ENGINE_GENERIC_TYPE(DataModelTag, DataModelTag<void>, "Tarnwick.MVVM.Runtime.DataModelTag`1",
                        "Tarnwick.MVVM.Runtime", T)

public:
    const ::Engine::Type* GetGenericType() const override { return ::Engine::TypeOf<T>(); }
};

template <class T>
void DataModelTag<T>::Describe(::Engine::TypeBuilder<DataModelTag<T>>&) {}

class IntTag : public DataModelTag<std::int32_t> {
    ENGINE_TYPE_PLAIN(IntTag, DataModelTag<std::int32_t>, "Tarnwick.MVVM.Runtime.IntTag",
                      "Tarnwick.MVVM.Runtime")
};

class FloatTag : public DataModelTag<float> {
    ENGINE_TYPE_PLAIN(FloatTag, DataModelTag<float>, "Tarnwick.MVVM.Runtime.FloatTag",
                      "Tarnwick.MVVM.Runtime")
};

// Shown to designers as "UniversalTag".
class UniversalTag : public DataModelTag<void> {
    ENGINE_TYPE(UniversalTag, DataModelTag<void>, "Tarnwick.MVVM.Runtime.UniversalTag",
                "Tarnwick.MVVM.Runtime")
};

}  // namespace Tarnwick::MVVM::Runtime
