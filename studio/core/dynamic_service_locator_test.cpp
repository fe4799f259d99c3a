/*
 * Checks that the locator's events match what really changed. The fixture subscribes to both
 * events and writes each one to a log, so a test can compare order, key and service, or show that
 * a failed call left no entry.
 */
#include "studio/core/dynamic_service_locator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DynamicServiceLocatorTest {
// A minimal service type; it needs a type record because services are keyed by Engine::Type.
class Clock {
    ENGINE_RECORD_POLY(Clock, void, "DynamicServiceLocatorTest.Clock", "Tests")
    virtual ~Clock() = default;
};
void Clock::Describe(Engine::TypeBuilder<Clock>&) {}
}  // namespace DynamicServiceLocatorTest

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {
namespace {
using DynamicServiceLocatorTest::Clock;
using Engine::Boxed;
using Engine::TypeOf;

// One event as a handler saw it. The shared pointer allows a check for the same object, not just
// an equal one.
struct Recorded {
    std::string what;
    const Engine::Type* type;
    std::shared_ptr<Clock> service;
};

class DynamicServiceLocatorTest : public ::testing::Test {
protected:
    DynamicServiceLocatorTest() {
        // Both handlers capture the fixture and append to one log, which keeps registrations and
        // removals in the order they were raised.
        locator.add_onRegistered([this](const Engine::Type* t, const Boxed& s) {
            // Every service in these tests is registered as a shared pointer to Clock, so the box
            // can be read as that type.
            log.push_back({"registered", t, s.Get<std::shared_ptr<Clock>>()});
        });
        locator.add_onUnregistered([this](const Engine::Type* t, const Boxed& s) {
            log.push_back({"unregistered", t, s.Get<std::shared_ptr<Clock>>()});
        });
    }
    DynamicServiceLocator locator;
    std::vector<Recorded> log;
};

TEST_F(DynamicServiceLocatorTest, RegisterAndUnregisterRaiseTheirEvents) {
    auto clock = std::make_shared<Clock>();
    locator.Register(clock);
    EXPECT_TRUE(locator.Unregister<Clock>());
    EXPECT_FALSE(locator.IsRegistered<Clock>());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].what, "registered");
    EXPECT_EQ(log[0].type, TypeOf<Clock>());
    EXPECT_EQ(log[0].service, clock);
    EXPECT_EQ(log[1].what, "unregistered");
    EXPECT_EQ(log[1].type, TypeOf<Clock>());
    // The removed service still reaches the handler, although the locator no longer holds it.
    EXPECT_EQ(log[1].service, clock);

    // The type can be registered again.
    auto second = std::make_shared<Clock>();
    locator.Register(second);
    EXPECT_EQ(locator.Get<Clock>(), second);
}

TEST_F(DynamicServiceLocatorTest, AbsentOrFailedChangesRaiseNothing) {
    EXPECT_FALSE(locator.Unregister<Clock>());
    // The template form and the Type form must both report an absent key with false.
    EXPECT_FALSE(locator.Unregister(TypeOf<Clock>()));
    locator.Register(std::make_shared<Clock>());
    // A second service for a taken key throws, so the log below holds only the first registration.
    EXPECT_THROW(locator.Register(std::make_shared<Clock>()), Engine::ArgumentException);
    EXPECT_EQ(log.size(), 1u);
    try {
        // A null key is an error and not an absent service, hence an exception instead of false.
        locator.Unregister(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
    // Neither failed call disturbed the Clock registered first.
    EXPECT_TRUE(locator.IsRegistered<Clock>());
}

TEST_F(DynamicServiceLocatorTest, HandlersCanBeRemovedByToken) {
    int calls = 0;
    auto token = locator.add_onRegistered([&](const Engine::Type*, const Boxed&) { ++calls; });
    EXPECT_TRUE(locator.remove_onRegistered(token));
    // A token works once; removing it again reports false.
    EXPECT_FALSE(locator.remove_onRegistered(token));
    locator.Register(std::make_shared<Clock>());
    EXPECT_EQ(calls, 0);
    // A handler may use the locator: the event is raised outside its lock.
    locator.add_onUnregistered(
        [&](const Engine::Type* t, const Boxed&) { calls += locator.IsRegistered(t) ? 100 : 1; });
    locator.Unregister<Clock>();
    // The handler adds 100 if the type is still registered and 1 if not, so a total of 1 shows
    // both that it ran once and that the removal came first.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
