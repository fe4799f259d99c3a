/*
 * Exercises the service locator from outside: first how a binding produces its object under each
 * strategy, then in which order installers run and what is logged when one is refused or throws.
 * The small greeter and installer types leave traces that the tests compare: a construction count,
 * a pointer to the locator that resolved them, and a log of installer names. The count, the log
 * and the captured messages outlive a single test, so the SetUp functions reset them, while the
 * locator is a fixture member and starts out fresh.
 */
#include "publisher-sdk/core/service_locator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"

namespace QuenloSDK::Module::Core::DependencyInjection::Implementation {
namespace {

using ::testing::ElementsAre;

class IGreeter {
    ENGINE_INTERFACE(IGreeter, "Tests.Sdk.IGreeter", "Tests")

public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Counts Greeter constructions. The number sits in a function-local static, so it carries over
// from test to test until SetUp writes 0 through the returned reference.
struct Counted {
    static int& Made() {
        static int n = 0;
        return n;
    }
};

// Besides greeting, it records which locator called ResolveDependencies. The pointer starts as
// null, so a test can tell a resolved object from one that was merely constructed.
class Greeter : public IGreeter, public IResolvable {
    ENGINE_RECORD_POLY(Greeter, void, "Tests.Sdk.Greeter", "Tests")
    Greeter() { ++Counted::Made(); }
    std::string Greet() const override { return "hello"; }
    void ResolveDependencies(IServiceLocator& locator) override { resolvedWith = &locator; }
    IServiceLocator* resolvedWith = nullptr;
};
inline void Greeter::Describe(::Engine::TypeBuilder<Greeter>& t) {
    t.ImplementsAll<IGreeter, IResolvable>();
}

class LoudGreeter final : public IGreeter {
    ENGINE_RECORD_POLY(LoudGreeter, void, "Tests.Sdk.LoudGreeter", "Tests")
    std::string Greet() const override { return "HELLO"; }
};
inline void LoudGreeter::Describe(::Engine::TypeBuilder<LoudGreeter>& t) {
    t.Implements<IGreeter>();
}

// Implements no interface, which makes it the binding that ResolveMany<IGreeter> has to pass over.
struct Plain {
    ENGINE_RECORD(Plain, void, "Tests.Sdk.Plain", "Tests")
    int value = 0;
};
inline void Plain::Describe(::Engine::TypeBuilder<Plain>&) {}

class Fixture : public ::testing::Test {
protected:
    // Captured messages are compared as whole lists, so one left over from an earlier test would
    // make ElementsAre fail.
    void SetUp() override {
        ::Engine::Debug::ClearCaptured();
        Counted::Made() = 0;
    }
    static std::vector<std::string> Warnings() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Warning);
    }
    static std::vector<std::string> Errors() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    }
    // GoogleTest builds a new fixture object for every test, so bindings and installers do not
    // leak between tests.
    ServiceLocator locator;
};

using ServiceLocatorBinding = Fixture;

TEST_F(ServiceLocatorBinding, SingletonsAreMadeOnceEagerOrLazyAndResolveTheirDependencies) {
    // The argument chooses laziness: with false the count goes from 0 to 1 before any Resolve,
    // with true it moves only at the first Resolve.
    locator.Bind<IGreeter>()->AsSingleton<Greeter>(false);
    EXPECT_EQ(Counted::Made(), 1);  // made during the binding call
    auto first = locator.Resolve<IGreeter>();
    ASSERT_TRUE(first);
    EXPECT_EQ(locator.Resolve<IGreeter>(), first);
    EXPECT_EQ(Counted::Made(), 1);
    // IGreeter has no resolvedWith, hence the cast. In its reference form a wrong type throws
    // std::bad_cast, which fails the test instead of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<Greeter&>(*first).resolvedWith, &locator);

    // Greeter is bound here under its own type, apart from the IGreeter binding. The two
    // singletons share a class but not an object, so the count reaches 2 and lazy differs from
    // first.
    locator.Bind<Greeter>()->AsSingleton<Greeter>(true);
    EXPECT_EQ(Counted::Made(), 1);  // lazy: nothing yet
    auto lazy = locator.Resolve<Greeter>();
    EXPECT_EQ(Counted::Made(), 2);
    EXPECT_EQ(locator.Resolve<Greeter>(), lazy);
    EXPECT_NE(lazy, first);
}

TEST_F(ServiceLocatorBinding, TransientMethodAndInstanceStrategies) {
    locator.Bind<IGreeter>()->AsTransient<Greeter>();
    // Both results stay held while they are compared. If the first were released early, the second
    // could be given the same address and look like the same object.
    auto a = locator.Resolve<IGreeter>();
    auto b = locator.Resolve<IGreeter>();
    EXPECT_NE(a, b);
    EXPECT_EQ(dynamic_cast<Greeter&>(*b).resolvedWith, &locator);

    int calls = 0;
    locator.Bind<Plain>()->FromMethod([&] {
        ++calls;
        return std::make_shared<Plain>();
    });
    // The results are dropped because only the calls matter. Binding does not run the lambda and
    // nothing is cached, so two Resolve calls give exactly 2.
    locator.Resolve<Plain>();
    locator.Resolve<Plain>();
    EXPECT_EQ(calls, 2);

    auto loud = std::make_shared<LoudGreeter>();
    locator.Bind<LoudGreeter>()->FromInstance(loud);
    EXPECT_EQ(locator.Resolve<LoudGreeter>(), loud);
}

TEST_F(ServiceLocatorBinding, FromObjectBindsOnlyAnObjectOfTheBoundType) {
    locator.Bind<IGreeter>()->FromObject(std::make_shared<LoudGreeter>());
    EXPECT_EQ(locator.Resolve<IGreeter>()->Greet(), "HELLO");
    // The mismatch shows only at run time: the call compiles and does not throw, but the binding
    // ends up with nothing to hand out.
    locator.Bind<LoudGreeter>()->FromObject(std::make_shared<Greeter>());  // not a LoudGreeter
    EXPECT_EQ(locator.Resolve<LoudGreeter>(), nullptr);
}

TEST_F(ServiceLocatorBinding, SecondBindingOfATypeIsRefusedAndLeavesTheFirst) {
    auto first = locator.Bind<IGreeter>();
    // The star reaches the binding's own truth value, which says whether it was accepted; it is
    // not a test of the pointer.
    ASSERT_TRUE(*first);
    first->AsSingleton<Greeter>();
    // A refused Bind still returns a handle that can be called, so chained strategy calls need no
    // null check. Its strategy goes nowhere, and the single warning comes from Bind, not from
    // FromInstance.
    auto second = locator.Bind<IGreeter>();
    EXPECT_FALSE(*second);
    second->FromInstance(std::make_shared<LoudGreeter>());  // ignored, no crash
    EXPECT_EQ(locator.Resolve<IGreeter>()->Greet(), "hello");
    EXPECT_THAT(Warnings(), ElementsAre("Quenlo:W: IGreeter is already binded! Skipped."));
}

TEST_F(ServiceLocatorBinding, UnboundOrStrategylessTypesResolveToNone) {
    EXPECT_EQ(locator.Resolve<IGreeter>(), nullptr);
    // A binding without a strategy still occupies the type: Resolve gives nothing, yet the first
    // UnBind finds something to remove and returns true. The second finds nothing and returns
    // false.
    locator.Bind<IGreeter>();
    EXPECT_EQ(locator.Resolve<IGreeter>(), nullptr);
    EXPECT_TRUE(locator.UnBind<IGreeter>());
    EXPECT_FALSE(locator.UnBind<IGreeter>());
}

TEST_F(ServiceLocatorBinding, ResolveManyFindsEveryAssignableBindingInBindingOrder) {
    auto loud = std::make_shared<LoudGreeter>();
    locator.Bind<LoudGreeter>()->FromInstance(loud);
    locator.Bind<Plain>()->FromInstance(std::make_shared<Plain>());
    locator.Bind<Greeter>()->AsSingleton<Greeter>();
    locator.Bind<IGreeter>();  // no strategy: left out
    std::vector<std::string> greetings;
    for (auto& g : locator.ResolveMany<IGreeter>()) greetings.push_back(g->Greet());
    // Of the four bindings, Plain is no IGreeter and the last has no strategy, which leaves
    // LoudGreeter and then Greeter in the order they were bound.
    EXPECT_THAT(greetings, ElementsAre("HELLO", "hello"));
    // ResolveInterface gives the first match in the same order, so the LoudGreeter instance wins
    // over the later Greeter.
    EXPECT_EQ(locator.ResolveInterface<IGreeter>(), loud);
    EXPECT_TRUE(locator.ResolveMany<IResolvable>().size() == 1);
    // The object found through the interface must be the very singleton that the Greeter binding
    // returns, not a second one.
    EXPECT_EQ(locator.ResolveInterface<IResolvable>(),
              std::dynamic_pointer_cast<IResolvable>(locator.Resolve<Greeter>()));
}

TEST_F(ServiceLocatorBinding, ResolveInterfaceCreatesOnlyTheFirstMatch) {
    locator.Bind<Greeter>()->AsSingleton<Greeter>();
    locator.Bind<IGreeter>()->AsSingleton<Greeter>();
    locator.ResolveInterface<IGreeter>();
    // Both bindings match, but only one object exists. This also pins the default of AsSingleton
    // as lazy, since eager creation would already have made 2.
    EXPECT_EQ(Counted::Made(), 1);
}

TEST_F(ServiceLocatorBinding, BindCallbackRunsOnceWhenTheStrategyIsDefined) {
    int calls = 0;
    std::shared_ptr<IGreeter> seen;
    // The callback resolves through the binding it is given, so the strategy must already be in
    // place when it runs. That is why Bind alone leaves calls at 0.
    locator.SubscribeToBind<IGreeter>([&](BindInfo<IGreeter>& info) {
        ++calls;
        seen = info.Resolve();
    });
    auto binding = locator.Bind<IGreeter>();
    EXPECT_EQ(calls, 0);
    binding->FromInstance(std::make_shared<LoudGreeter>());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(seen);
    // Defining a strategy again on the same binding does not notify a second time.
    binding->AsSingleton<Greeter>();
    EXPECT_EQ(calls, 1);
}

TEST_F(ServiceLocatorBinding, BindCallbackMisuseIsLogged) {
    // The null callback is dropped with a warning and takes no slot: the next subscription causes
    // no override error, and only the one after it does.
    locator.SubscribeToBind<IGreeter>(nullptr);
    int first = 0, second = 0;
    locator.SubscribeToBind<IGreeter>([&](BindInfo<IGreeter>&) { ++first; });
    locator.SubscribeToBind<IGreeter>([&](BindInfo<IGreeter>&) { ++second; });
    locator.Bind<IGreeter>()->AsTransient<Greeter>();
    // One subscriber is kept per type, so the later lambda replaces the earlier one, which then
    // never runs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_THAT(Warnings(), ElementsAre("Quenlo:W: Callback cannot be null."));
    EXPECT_THAT(Errors(),
                ElementsAre("Quenlo:E: Subscriber for type bind already added - overriding: IGreeter"));
}

TEST_F(ServiceLocatorBinding, DisposeDropsBindingsAndDetachesHeldOnes) {
    auto binding = locator.Bind<IGreeter>();
    binding->AsSingleton<Greeter>(false);
    locator.Dispose();
    EXPECT_EQ(locator.Resolve<IGreeter>(), nullptr);
    // The handle outlives the locator's bindings. After Dispose it reads as false, ignores new
    // strategies and resolves to null instead of reaching into dropped state.
    EXPECT_FALSE(*binding);
    binding->AsTransient<Greeter>();  // detached: ignored
    EXPECT_EQ(binding->Resolve(), nullptr);
    EXPECT_TRUE(*locator.Bind<IGreeter>());  // the type can be bound again
}

// ---- installers ----

std::vector<std::string>& Installed() {
    // Shared by the installers below, so the order of entries is the order of installation across
    // all of them.
    static std::vector<std::string> log;
    return log;
}

template <InstallerPriority P>
class RecordingInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return P; }
    // GetType gives the concrete class, so this one body logs a different name for each derived
    // installer, for example "ModuleInstaller" without the "Tests.Sdk." prefix.
    void Install(IServiceLocator&) override { Installed().push_back(GetType()->Name()); }
};

class InstantInstaller final : public RecordingInstaller<InstallerPriority::Instant> {
    ENGINE_RECORD_POLY(InstantInstaller, void, "Tests.Sdk.InstantInstaller", "Tests")
};
class ModuleInstaller final : public RecordingInstaller<InstallerPriority::Module> {
    ENGINE_RECORD_POLY(ModuleInstaller, void, "Tests.Sdk.ModuleInstaller", "Tests")
};
class ServiceInstaller final : public RecordingInstaller<InstallerPriority::Service> {
    ENGINE_RECORD_POLY(ServiceInstaller, void, "Tests.Sdk.ServiceInstaller", "Tests")
};
// Has the same priority as ServiceInstaller, so only insertion order can decide between the two.
class OtherServiceInstaller final : public RecordingInstaller<InstallerPriority::Service> {
    ENGINE_RECORD_POLY(OtherServiceInstaller, void, "Tests.Sdk.OtherServiceInstaller", "Tests")
};
// Adds another installer while the pass runs, and throws.
class ChainingInstaller final : public IServiceInstaller {
    ENGINE_RECORD_POLY(ChainingInstaller, void, "Tests.Sdk.ChainingInstaller", "Tests")
    InstallerPriority Priority() const override { return InstallerPriority::Default; }
    // The order matters: the log entry and the added installer are both in place before the throw,
    // so the test can see that they survive the failure.
    void Install(IServiceLocator& locator) override {
        Installed().push_back("Chaining");
        locator.AddInstaller(std::make_shared<ModuleInstaller>());
        throw std::runtime_error("boom");
    }
};
inline void InstantInstaller::Describe(::Engine::TypeBuilder<InstantInstaller>& t) {
    t.Implements<IServiceInstaller>();
}
inline void ModuleInstaller::Describe(::Engine::TypeBuilder<ModuleInstaller>& t) {
    t.Implements<IServiceInstaller>();
}
inline void ServiceInstaller::Describe(::Engine::TypeBuilder<ServiceInstaller>& t) {
    t.Implements<IServiceInstaller>();
}
inline void OtherServiceInstaller::Describe(::Engine::TypeBuilder<OtherServiceInstaller>& t) {
    t.Implements<IServiceInstaller>();
}
inline void ChainingInstaller::Describe(::Engine::TypeBuilder<ChainingInstaller>& t) {
    t.Implements<IServiceInstaller>();
}

class ServiceLocatorInstallers : public Fixture {
protected:
    void SetUp() override {
        // This override replaces the base version, so the count and the captured messages are
        // reset only through this explicit call.
        Fixture::SetUp();
        Installed().clear();
    }
};

TEST_F(ServiceLocatorInstallers, InstantInstallsAtOnceOthersByPriorityThenInsertionOrder) {
    locator.AddInstaller(std::make_shared<ServiceInstaller>());
    locator.AddInstaller(std::make_shared<OtherServiceInstaller>());
    locator.AddInstaller(std::make_shared<ModuleInstaller>());
    locator.AddInstaller(std::make_shared<InstantInstaller>());
    // Instant was added last, yet it is the only one installed before ProcessInstallers is called.
    EXPECT_THAT(Installed(), ElementsAre("InstantInstaller"));
    locator.ProcessInstallers();
    EXPECT_THAT(Installed(), ElementsAre("InstantInstaller", "ModuleInstaller", "ServiceInstaller",
                                         "OtherServiceInstaller"));
    locator.ProcessInstallers();  // each installs once
    EXPECT_EQ(Installed().size(), 4u);
}

TEST_F(ServiceLocatorInstallers, RefusedInstallersAreLogged) {
    locator.AddInstaller(nullptr);
    locator.AddInstaller(std::make_shared<ServiceInstaller>());
    // A different object of the same type still counts as a duplicate, because installers are told
    // apart by type. This one is a warning, whereas null is an error.
    locator.AddInstaller(std::make_shared<ServiceInstaller>());
    locator.ProcessInstallers();
    EXPECT_THAT(Installed(), ElementsAre("ServiceInstaller"));
    EXPECT_THAT(Errors(), ElementsAre("Quenlo:E: Installer cannot be null."));
    EXPECT_THAT(Warnings(), ElementsAre("Quenlo:W: Installer already added: ServiceInstaller"));
}

TEST_F(ServiceLocatorInstallers, InstallersAddedDuringAPassWaitAndAFailingOneIsLogged) {
    locator.AddInstaller(std::make_shared<ChainingInstaller>());
    // The exception stays inside the pass and becomes a log entry. The installer still counts as
    // installed, so the second pass does not retry it and runs only the ModuleInstaller added
    // meanwhile.
    locator.ProcessInstallers();
    EXPECT_THAT(Installed(), ElementsAre("Chaining"));
    EXPECT_TRUE(locator.IsInstallerInstalled(::Engine::TypeOf<ChainingInstaller>()));
    EXPECT_THAT(Errors(), ElementsAre("Quenlo:E: Installer ChainingInstaller failed: boom"));
    locator.ProcessInstallers();
    EXPECT_THAT(Installed(), ElementsAre("Chaining", "ModuleInstaller"));
}

TEST_F(ServiceLocatorInstallers, RemovedInstallerIsNotInstalledAndMayBeAddedAgain) {
    locator.AddInstaller(std::make_shared<ServiceInstaller>());
    EXPECT_TRUE(locator.RemoveInstaller<ServiceInstaller>());
    EXPECT_FALSE(locator.RemoveInstaller<ServiceInstaller>());
    locator.ProcessInstallers();
    EXPECT_TRUE(Installed().empty());
    // Removal also frees the type, so this add is not refused as a duplicate.
    locator.AddInstaller(std::make_shared<ServiceInstaller>());
    locator.ProcessInstallers();
    EXPECT_THAT(Installed(), ElementsAre("ServiceInstaller"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core::DependencyInjection::Implementation
