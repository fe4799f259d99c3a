#include "studio/core/service_scope.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "studio/core/dynamic_service_locator.h"
#include "studio/core/service_scope_runtime.h"

namespace ServiceScopeTest {
class Config {
    ENGINE_RECORD_POLY(Config, void, "ServiceScopeTest.Config", "Tests")
    virtual ~Config() = default;
};
void Config::Describe(Engine::TypeBuilder<Config>&) {}
}  // namespace ServiceScopeTest

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {
namespace {
using ServiceScopeTest::Config;

class AppScope : public ServiceScopeBase {
public:
    explicit AppScope(std::shared_ptr<IServiceLocator> locator = nullptr)
        : ServiceScopeBase(std::move(locator)) {}
    IServiceLocator* configured = nullptr;

protected:
    void Configure(IServiceLocator& locator) override {
        configured = &locator;
        locator.Register(std::make_shared<Config>());
    }
};

TEST(ServiceScopeTest, ScopeConfiguresTheGivenOrANewLocator) {
    auto own = ServiceScopeBase::Create<AppScope>();
    ASSERT_NE(own->Locator(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ServiceLocator>(own->Locator()), nullptr);
    EXPECT_EQ(own->configured, own->Locator().get());
    EXPECT_TRUE(own->Locator()->IsRegistered<Config>());

    auto given = std::make_shared<DynamicServiceLocator>();
    auto scope = ServiceScopeBase::Create<AppScope>(given);
    EXPECT_EQ(scope->Locator(), given);
    EXPECT_TRUE(given->IsRegistered<Config>());
}

class SceneScope : public RuntimeServiceScopeBase {
protected:
    std::shared_ptr<IServiceLocator> CreateLocator() override {
        return std::make_shared<DynamicServiceLocator>();
    }
    void Configure(IServiceLocator& locator) override { locator.Register(std::make_shared<Config>()); }
};

TEST(ServiceScopeTest, RuntimeScopeBuildsItsLocatorWhenCreated) {
    EXPECT_EQ(Engine::TypeOf<RuntimeServiceScopeBase>()->ExecutionOrder(), -1);
    EXPECT_TRUE(Engine::TypeOf<IServiceScope>()->IsAssignableFrom(Engine::TypeOf<RuntimeServiceScopeBase>()));

    auto scope = Engine::GameObject::Create("scope")->AddComponent<SceneScope>();
    ASSERT_NE(scope->Locator(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DynamicServiceLocator>(scope->Locator()), nullptr);
    EXPECT_TRUE(scope->Locator()->IsRegistered<Config>());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
