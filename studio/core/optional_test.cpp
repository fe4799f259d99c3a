#include "studio/core/optional.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Core::Runtime {
namespace {
using Engine::Boxed;
using Engine::TypeOf;

TEST(OptionalTest, SwitchAndValueAreIndependent) {
    Optional<std::string> off;
    EXPECT_FALSE(off);
    EXPECT_EQ(off.Get(), "");

    Optional<std::string> on("click");
    EXPECT_TRUE(on.Enabled);
    EXPECT_TRUE(static_cast<bool>(on));
    EXPECT_EQ(on.Get(), "click");

    // Switched off, the value is still there, but IfEnabled does not run.
    on.Enabled = false;
    EXPECT_EQ(on.Get(), "click");
    std::vector<std::string> ran;
    on.IfEnabled([&](const std::string& v) { ran.push_back(v); });
    EXPECT_TRUE(ran.empty());
    on.Enabled = true;
    on.IfEnabled([&](const std::string& v) { ran.push_back(v); });
    EXPECT_EQ(ran, std::vector<std::string>{"click"});

    // For a bool setting the switch and the value do not mix.
    Optional<bool> flag(false);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(flag.Get());
}

TEST(OptionalTest, OlderFieldNamesStillLoad) {
    const Engine::Type* t = TypeOf<Optional<int>>();
    EXPECT_EQ(t->Name(), "Optional`1");
    EXPECT_EQ(t->GenericArguments(), std::vector<const Engine::Type*>{TypeOf<int>()});
    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : t->Fields()) names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Enabled", "Value"}));

    struct Case {
        const char* enabledName;
        const char* valueName;
    };
    for (const Case& c : {Case{"Enabled", "Value"}, Case{"enabled", "value"}}) {
        Optional<int> o;
        t->FindField(c.enabledName)->Set(o, Boxed::From(true));
        t->FindField(c.valueName)->Set(o, Boxed::From(7));
        EXPECT_TRUE(o.Enabled) << c.enabledName;
        EXPECT_EQ(o.Value, 7) << c.valueName;
        EXPECT_TRUE(t->FindField(c.enabledName)->IsSerialized());
    }
    // A new field from the serializer is switched off with the default value.
    auto fresh = t->CreateInstance().Get<Optional<int>>();
    EXPECT_FALSE(fresh.Enabled);
    EXPECT_EQ(fresh.Value, 0);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
