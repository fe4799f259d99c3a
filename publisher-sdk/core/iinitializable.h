#pragma once
// A service of a module: started by its module's services initializer, reports once with a status.
#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/module_type.h"

namespace QuenloSDK::Module::Core {

class IInitializable {
    ENGINE_INTERFACE(IInitializable, "QuenloSDK.Module.Core.IInitializable", "QuenloSDK.Module.Core")

public:
    virtual ~IInitializable() = default;
    // The run-time type; its simple name orders services of equal priority.
    virtual const ::Engine::Type* GetType() const = 0;
    virtual ::Engine::EventSink<IInitializable&>& OnServiceInitializationStart() = 0;
    virtual ::Engine::EventSink<IInitializable&, InitializationStatus>& OnServiceInitialized() = 0;
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

// Base of services: holds the two events; Initialize announces the start.
class AbstractInitializable : public IInitializable {
    ENGINE_RECORD_POLY(AbstractInitializable, void, "QuenloSDK.Module.Core.AbstractInitializable",
                       "QuenloSDK.Module.Core")

    AbstractInitializable() = default;
    AbstractInitializable(const AbstractInitializable&) = delete;
    AbstractInitializable& operator=(const AbstractInitializable&) = delete;

    ::Engine::EventSink<IInitializable&>& OnServiceInitializationStart() override { return _onStart; }
    ::Engine::EventSink<IInitializable&, InitializationStatus>& OnServiceInitialized() override {
        return _onInitialized;
    }
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;

protected:
    void InvokeOnServiceInitialized(InitializationStatus status);

private:
    ::Engine::Event<IInitializable&> _onStart;
    ::Engine::Event<IInitializable&, InitializationStatus> _onInitialized;
};

}  // namespace QuenloSDK::Module::Core
