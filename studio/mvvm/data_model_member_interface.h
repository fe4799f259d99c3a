#pragma once
// IDataModelMember: what every member of a data model offers, whatever its kind.
#include <cstdint>
#include <string>

#include "engine/core/boxed.h"

namespace Tarnwick::MVVM::Runtime {

class IDataModelMember {
public:
    virtual ~IDataModelMember() = default;
    // The active identifier text: the user-defined id when in use, else the generated GUID.
    virtual const std::string& GUID() const = 0;
    // The member hash of GUID().
    virtual std::int32_t GUIDHash() const = 0;
    virtual bool SaveState() const = 0;
    virtual ::Engine::Boxed State() const = 0;
    virtual void set_State(const ::Engine::Boxed& value) = 0;
    virtual ::Engine::Boxed DefaultState() const = 0;
    // The value type that references check against.
    virtual const ::Engine::Type* GetGenericType() const = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
