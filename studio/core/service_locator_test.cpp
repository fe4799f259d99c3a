#include "studio/core/service_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/text/format.h"
#include "studio/core/service_locator_messages.h"

namespace ServiceLocatorTest {

class IGreeter {
    ENGINE_INTERFACE(IGreeter, "ServiceLocatorTest.IGreeter", "Tests")

public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
    ENGINE_RECORD_POLY(Greeter, void, "ServiceLocatorTest.Greeter", "Tests")
    virtual ~Greeter() = default;
    std::string Greet() const override { return "hello"; }
};
void Greeter::Describe(Engine::TypeBuilder<Greeter>& t) {
    t.Implements<IGreeter>();
}

class LoudGreeter : public Greeter {
    ENGINE_RECORD_POLY(LoudGreeter, Greeter, "ServiceLocatorTest.LoudGreeter", "Tests")
    std::string Greet() const override { return "HELLO"; }
};
void LoudGreeter::Describe(Engine::TypeBuilder<LoudGreeter>&) {}

class Unrelated {
    ENGINE_RECORD_POLY(Unrelated, void, "ServiceLocatorTest.Unrelated", "Tests")
    virtual ~Unrelated() = default;
};
void Unrelated::Describe(Engine::TypeBuilder<Unrelated>&) {}

class AdsModule : public Engine::ScriptBehaviour, public IGreeter {
    ENGINE_TYPE(AdsModule, Engine::ScriptBehaviour, "ServiceLocatorTest.AdsModule", "Tests")

public:
    std::string Greet() const override { return "ads"; }
};
void AdsModule::Describe(Engine::TypeBuilder<AdsModule>& t) {
    t.Implements<IGreeter>();
}

}  // namespace ServiceLocatorTest

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {
namespace {
using namespace ServiceLocatorTest;
using Engine::Boxed;
using Engine::Ref;
using Engine::TypeOf;

template <class E, class F>
E Capture(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e;
    }
    ADD_FAILURE() << "no exception of the expected kind";
    return E("");
}

TEST(ServiceLocatorTest, TypedAndTypeKeyedFormsShareKeys) {
    ServiceLocator locator;
    auto greeter = std::make_shared<Greeter>();
    locator.Register(greeter);
    Ref<AdsModule> ads = Engine::GameObject::Create("ads")->AddComponent<AdsModule>();
    locator.Register(TypeOf<AdsModule>(), Boxed::From(ads));
    auto loud = std::make_shared<LoudGreeter>();
    locator.Register<IGreeter>(loud);

    EXPECT_EQ(locator.Get<Greeter>(), greeter);
    EXPECT_EQ(locator.Get(TypeOf<Greeter>()).Get<std::shared_ptr<Greeter>>(), greeter);
    EXPECT_EQ(locator.Get<AdsModule>(), ads);
    EXPECT_EQ(locator.Get<Ref<AdsModule>>(), ads);
    EXPECT_EQ(locator.Get<IGreeter>()->Greet(), "HELLO");
    EXPECT_TRUE(locator.IsRegistered<Greeter>());
    EXPECT_TRUE(locator.IsRegistered(TypeOf<AdsModule>()));
    EXPECT_TRUE(locator.IsRegistered<std::shared_ptr<IGreeter>>());

    Ref<AdsModule> found;
    EXPECT_TRUE(locator.TryGet(found));
    EXPECT_EQ(found, ads);
    // The enumeration yields the services, not the keys.
    std::vector<const Engine::Type*> types;
    for (const Boxed& s : locator.GetEnumerator()) types.push_back(s.GetType());
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->FullName() < b->FullName(); });
    EXPECT_EQ(types, (std::vector<const Engine::Type*>{TypeOf<AdsModule>(), TypeOf<Greeter>(),
                                                       TypeOf<LoudGreeter>()}));
}

TEST(ServiceLocatorTest, KeyIsTheExactRegistrationType) {
    ServiceLocator locator;
    locator.Register(std::make_shared<LoudGreeter>());
    Ref<AdsModule> ads = Engine::GameObject::Create("ads")->AddComponent<AdsModule>();
    locator.Register(ads);

    // Neither a base class nor an implemented interface finds them.
    EXPECT_FALSE(locator.IsRegistered<Greeter>());
    EXPECT_FALSE(locator.IsRegistered<IGreeter>());
    std::shared_ptr<IGreeter> asInterface = std::make_shared<Greeter>();
    EXPECT_FALSE(locator.TryGet(asInterface));
    EXPECT_EQ(asInterface, nullptr);
    Ref<IGreeter> asInterfaceRef = ads;
    EXPECT_FALSE(locator.TryGet(asInterfaceRef));
    EXPECT_EQ(asInterfaceRef, nullptr);

    auto e = Capture<Engine::KeyNotFoundException>([&] { (void)locator.Get<IGreeter>(); });
    EXPECT_STREQ(e.what(), Engine::Format(Messages::NotRegistered, "ServiceLocatorTest.IGreeter").c_str());
    EXPECT_STREQ(e.what(), "Service of type ServiceLocatorTest.IGreeter is not registered");
}

TEST(ServiceLocatorTest, MisuseRaisesAndLeavesTheRegistryUnchanged) {
    ServiceLocator locator;
    auto first = std::make_shared<Greeter>();
    locator.Register(first);

    auto nullService =
        Capture<Engine::ArgumentNullException>([&] { locator.Register(TypeOf<Unrelated>(), Boxed()); });
    EXPECT_EQ(nullService.ParamName(), "service");

    auto notAssignable = Capture<Engine::ArgumentException>(
        [&] { locator.Register(TypeOf<Unrelated>(), Boxed::From(std::make_shared<Greeter>())); });
    EXPECT_STREQ(notAssignable.what(),
                 "The given service is not assignable from the given type ServiceLocatorTest.Unrelated");
    // A component under an unrelated class key fails the same way.
    Ref<AdsModule> ads = Engine::GameObject::Create("ads")->AddComponent<AdsModule>();
    EXPECT_THROW(locator.Register(TypeOf<Unrelated>(), Boxed::From(ads)), Engine::ArgumentException);
    EXPECT_FALSE(locator.IsRegistered<Unrelated>());

    auto duplicate =
        Capture<Engine::ArgumentException>([&] { locator.Register(std::make_shared<Greeter>()); });
    EXPECT_STREQ(duplicate.what(), "Service of type ServiceLocatorTest.Greeter is already registered");
    EXPECT_EQ(locator.Get<Greeter>(), first);
    EXPECT_EQ(locator.GetEnumerator().size(), 1u);

    // A null type: TryGet answers false, the others raise naming `type`.
    Boxed out = Boxed::From(1);
    EXPECT_FALSE(locator.TryGet(nullptr, out));
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(Capture<Engine::ArgumentNullException>([&] { (void)locator.Get(nullptr); }).ParamName(),
              "type");
    EXPECT_EQ(
        Capture<Engine::ArgumentNullException>([&] { (void)locator.IsRegistered(nullptr); }).ParamName(),
        "type");
    EXPECT_EQ(Capture<Engine::ArgumentNullException>([&] {
                  locator.Register(nullptr, Boxed::From(first));
              }).ParamName(),
              "type");
}

TEST(ServiceLocatorTest, HandleKindMustMatchHowTheServiceIsHeld) {
    ServiceLocator locator;
    Ref<AdsModule> ads = Engine::GameObject::Create("ads")->AddComponent<AdsModule>();
    locator.Register<IGreeter>(ads);
    locator.Register(std::make_shared<Greeter>());

    EXPECT_EQ(locator.Get<Ref<IGreeter>>()->Greet(), "ads");
    // An engine object is never handed out as a shared pointer, nor a plain object as a handle.
    EXPECT_THROW((void)locator.Get<IGreeter>(), Engine::InvalidCastException);
    std::shared_ptr<IGreeter> shared;
    EXPECT_FALSE(locator.TryGet(shared));
    EXPECT_THROW((void)locator.Get<Ref<Greeter>>(), Engine::InvalidCastException);
}

TEST(ServiceLocatorTest, DestroyedComponentStaysRegisteredAndReadsAsDead) {
    ServiceLocator locator;
    Ref<AdsModule> ads = Engine::GameObject::Create("ads")->AddComponent<AdsModule>();
    Engine::Object::DestroyImmediate(ads->gameObject());
    ASSERT_EQ(ads, nullptr);
    locator.Register(ads);  // a destroyed object is not a null service
    EXPECT_TRUE(locator.IsRegistered<AdsModule>());
    EXPECT_EQ(locator.Get<AdsModule>(), nullptr);
    // An empty handle is.
    EXPECT_THROW(locator.Register(Ref<AdsModule>()), Engine::ArgumentNullException);
}

// A registration hook sees every successful registration, after it is visible.
class CountingLocator : public ServiceLocator {
public:
    std::vector<const Engine::Type*> seen;
    bool visibleInHook = false;

protected:
    void OnRegistered(const Engine::Type* type, const Boxed&) override {
        seen.push_back(type);
        visibleInHook = IsRegistered(type);
    }
};

TEST(ServiceLocatorTest, OnRegisteredRunsAfterSuccessOnly) {
    CountingLocator locator;
    locator.Register(std::make_shared<Greeter>());
    EXPECT_THROW(locator.Register(std::make_shared<Greeter>()), Engine::ArgumentException);
    EXPECT_EQ(locator.seen, std::vector<const Engine::Type*>{TypeOf<Greeter>()});
    EXPECT_TRUE(locator.visibleInHook);
}

TEST(ServiceLocatorTest, RacingRegistrationsLeaveOneWinner) {
    ServiceLocator locator;
    constexpr int kThreads = 8;
    std::atomic<int> wins{0}, losses{0};
    std::vector<std::shared_ptr<Greeter>> services;
    for (int i = 0; i < kThreads; ++i) services.push_back(std::make_shared<Greeter>());
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                locator.Register(services[i]);
                ++wins;
            } catch (const Engine::ArgumentException&) {
                ++losses;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wins.load(), 1);
    EXPECT_EQ(losses.load(), kThreads - 1);
    EXPECT_NE(std::find(services.begin(), services.end(), locator.Get<Greeter>()), services.end());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
