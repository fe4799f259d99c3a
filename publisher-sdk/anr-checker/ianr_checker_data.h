#pragma once
// IAnrCheckerData: one report of the watchdog: the device, a title and the formatted stack traces.
#include <string>

#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class IAnrCheckerData {
    ENGINE_INTERFACE(IAnrCheckerData, "QuenloSDK.Module.Core.IAnrCheckerData", "QuenloSDK.Module.Core")

public:
    virtual ~IAnrCheckerData() = default;
    virtual std::string GetDevice() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetStackTrace() const = 0;
};

}  // namespace QuenloSDK::Module::Core
