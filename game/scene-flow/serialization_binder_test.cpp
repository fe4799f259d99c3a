/*
 * Drives the save system's binary format through a SerializationBinder and checks which library
 * and type names it passes, rewrites or refuses. The fixture installs a new binder asset for each
 * test; a test then pushes rules straight into it and either round-trips a boxed value with Write
 * and Read or calls BindToType alone. Loot and OldLoot carry the same field under different
 * registered names, so bytes written from OldLoot serve as an old file that should load as Loot.
 * The last test leaves the fixture out and checks the text replacement by itself.
 */
#include "game/scene-flow/serialization_binder.h"

#include <gtest/gtest.h>

#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/boxed_array.h"
#include "studio/saving/adaptable_save_entry.h"
#include "studio/saving/save_system_core.h"
#include "studio/saving/saving_types.h"

namespace Game::Scripts::Runtime::Saving {
namespace {

using ::Engine::Boxed;
using ::Tarnwick::Saving::Runtime::AdaptableSaveEntry;
using ::Tarnwick::Saving::Runtime::SaveSystemCore;

// Conversion rules are matched against this full form with version, culture and token, while their
// replacement may be the short library name.
constexpr const char* kOldLibrary = "Old.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kGameLibrary = "Game.Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The record as it is named now, and as an older build named it (another namespace and library).
struct Loot {
    ENGINE_RECORD(Loot, void, "Game.Scripts.Runtime.Items.Loot", "Game.Scripts")
    int coins = 0;
};
void Loot::Describe(::Engine::TypeBuilder<Loot>& t) {
    t.SaveRecord();
    t.Field("coins", &Loot::coins).Public();
}

// The field has to be called "coins" here as well: once the type name is rewritten, the stored
// value is read into Loot's field of that name.
struct OldLoot {
    ENGINE_RECORD(OldLoot, void, "Game.Scripts.Runtime.Inventory.Loot", "Old.Game")
    int coins = 0;
};
void OldLoot::Describe(::Engine::TypeBuilder<OldLoot>& t) {
    t.SaveRecord();
    t.Field("coins", &OldLoot::coins).Public();
}

std::vector<std::uint8_t> Write(const Boxed& root) {
    std::vector<std::uint8_t> bytes;
    SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, bytes, root);
    return bytes;
}

Boxed Read(const std::vector<std::uint8_t>& bytes) {
    return SaveSystemCore::Deserialize(SaveSystemCore::SerializationType::Binary, bytes);
}

class SerializationBinderTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so rules pushed by one test are gone in the
    // next. The binder setter is static, however, so every test of this fixture must install its
    // own asset before it reads.
    void SetUp() override {
        ::Tarnwick::Saving::Runtime::RegisterTypes();
        ::Engine::RegisterTypesOf<Loot, OldLoot, std::vector<Loot>>();
        asset = ::Engine::ConfigAsset::CreateInstance<SerializationBinder>();
        SaveSystemCore::SetSerializationBinder(asset->Binder());
        ::Engine::Debug::ClearCaptured();
    }

    // The older library becomes the game's, and the old namespace the new one.
    void OldToNew() {
        // The match may be any name in the source list: "Other.Lib" does not fit, the second entry
        // does.
        asset->binder()._conversions.push_back({{"Other.Lib", kOldLibrary}, "Game.Scripts"});
        // Keys are replaced as substrings, so "Game.Scripts.Runtime.Inventory.Loot" turns into
        // "Game.Scripts.Runtime.Items.Loot".
        asset->binder()._keysReplayser.push_back({{"Runtime.Inventory."}, "Runtime.Items."});
    }

    ::Engine::Ref<SerializationBinder> asset;
};

TEST_F(SerializationBinderTest, WithoutRulesEveryPairResolvesUnchanged) {
    auto entries = std::vector<AdaptableSaveEntry>{{"loot", Boxed::From(std::make_shared<Loot>(Loot{4}))},
                                                   {"ints", Boxed::From(std::vector<int>{1, 2})},
                                                   {"spot", Boxed::From(::Engine::Vector3(1, 2, 3))}};
    auto read =
        ::Engine::BoxedArray::To<AdaptableSaveEntry>(Read(Write(::Engine::BoxedArray::From(entries))));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].value.Get<std::shared_ptr<Loot>>()->coins, 4);
    EXPECT_EQ(read[1].value.Get<std::vector<int>>(), (std::vector<int>{1, 2}));
    EXPECT_EQ(read[2].value.Get<::Engine::Vector3>(), ::Engine::Vector3(1, 2, 3));
    EXPECT_EQ(asset->binder().BindToType(kGameLibrary, "Game.Scripts.Runtime.Items.Loot"),
              ::Engine::TypeOf<Loot>());
    // Only a conversion is logged, so names that pass unchanged must leave no message.
    EXPECT_TRUE(::Engine::Debug::CapturedMessages(::Engine::LogType::Log).empty());
}

TEST_F(SerializationBinderTest, OlderFileReadsUnderTheNewNamesAndLogsTheConversion) {
    // The bytes are written before the rules exist, so they hold the old names just as an older
    // build would have stored them.
    const auto bytes = Write(Boxed::From(std::make_shared<OldLoot>(OldLoot{9})));
    OldToNew();
    auto loot = Read(bytes).Get<std::shared_ptr<Loot>>();
    ASSERT_TRUE(loot);
    EXPECT_EQ(loot->coins, 9);
    auto logs = ::Engine::Debug::CapturedMessages(::Engine::LogType::Log);
    ASSERT_FALSE(logs.empty());
    const std::string& line = logs[0];
    // The message must name the old library, then the old type, then the new library. The last
    // search runs from the end because "Game.Scripts" also begins the type name; if it found only
    // that one, t < n would fail.
    const auto a = line.find(kOldLibrary), t = line.find("Game.Scripts.Runtime.Inventory.Loot"),
               n = line.rfind("Game.Scripts");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(t, std::string::npos);
    EXPECT_TRUE(a < t && t < n) << line;
}

TEST_F(SerializationBinderTest, OnlyTheFirstMatchingConversionApplies) {
    asset->binder()._conversions.push_back({{"Elsewhere"}, "Nowhere"});
    // The first rule does not match and is passed over, this one applies, and the third, with the
    // same source, must not be tried. One conversion therefore gives one log entry.
    asset->binder()._conversions.push_back({{kOldLibrary}, "Game.Scripts"});
    asset->binder()._conversions.push_back({{kOldLibrary}, "Nowhere"});
    EXPECT_EQ(asset->binder().BindToType(kOldLibrary, "Game.Scripts.Runtime.Items.Loot"),
              ::Engine::TypeOf<Loot>());
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Log).size(), 1u);
    // Library names match whole and case-sensitively.
    EXPECT_THROW(asset->binder().BindToType("old.game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                                            "Game.Scripts.Runtime.Items.Loot"),
                 ::Engine::SerializationException);
}

TEST_F(SerializationBinderTest, RenamesReachGenericArguments) {
    OldToNew();
    // The argument already names the game's library, so only the namespace rename is at work, and
    // it has to reach inside the brackets of a type whose own library is mscorlib.
    const std::string list =
        "System.Collections.Generic.List`1[[Game.Scripts.Runtime.Inventory.Loot, Game.Scripts, "
        "Version=0.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]";
    EXPECT_EQ(asset->binder().BindToType("mscorlib", list), ::Engine::TypeOf<std::vector<Loot>>());
}

TEST_F(SerializationBinderTest, FaultyRulesAndUnknownPairsFailTheLoad) {
    const auto bytes = Write(Boxed::From(std::make_shared<OldLoot>(OldLoot{1})));
    asset->binder()._conversions.push_back({{kOldLibrary}, "Game.Scripts"});
    // Without the namespace rename the type is not found in the converted library.
    EXPECT_THROW(Read(bytes), ::Engine::SerializationException);
    // An unknown type in a known library throws as well; the caller does not get an empty type
    // back.
    EXPECT_THROW(asset->binder().BindToType(kGameLibrary, "No.Such.Type"), ::Engine::SerializationException);
    asset->binder()._keysReplayser.push_back({{""}, "x"});
    // Pushing the rule raises nothing; the error appears during the read, and with another
    // exception type than an unresolved name.
    EXPECT_THROW(Read(bytes), ::Engine::ArgumentException);
}

TEST_F(SerializationBinderTest, AllowListRefusesRecordsOfOtherLibraries) {
    asset->binder()._allowedAssemblies = {"Game.Scripts", "Tarnwick.Saving.Runtime", "mscorlib"};
    auto entries = std::vector<AdaptableSaveEntry>{{"loot", Boxed::From(std::make_shared<Loot>(Loot{4}))},
                                                   {"ints", Boxed::From(std::vector<int>{1, 2})}};
    auto read =
        ::Engine::BoxedArray::To<AdaptableSaveEntry>(Read(Write(::Engine::BoxedArray::From(entries))));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].value.Get<std::shared_ptr<Loot>>()->coins, 4);
    // A record of a library outside the list, even one that resolves.
    EXPECT_THROW(Read(Write(Boxed::From(std::make_shared<OldLoot>(OldLoot{1})))),
                 ::Engine::SerializationException);
    // The same entries now fail although Loot's library is still listed: the list must also cover
    // the libraries of the entry wrapper and of the other values.
    asset->binder()._allowedAssemblies = {"Game.Scripts"};
    EXPECT_THROW(Read(Write(::Engine::BoxedArray::From(entries))), ::Engine::SerializationException);
}

TEST(SerializationBinderRenaming, ProcessReplacesEachKeyInOrder) {
    struct Case {
        std::vector<std::string> oldKeys;
        std::string newKey, input, expected;
    };
    // Without keys the input comes back as it is, "Old.Old+Old" shows that every occurrence is
    // replaced, and "Old.old" that case matters.
    const std::vector<Case> cases = {
        {{}, "x", "A.B", "A.B"},
        {{"Old"}, "New", "Old.Old+Old", "New.New+New"},
        {{"A", "B"}, "B", "AAB", "BBB"},  // the second key sees the first one's output
        {{"old"}, "new", "Old.old", "Old.new"},
    };
    for (const Case& c : cases) {
        SerializationBinder::RenamingData rule{c.oldKeys, c.newKey};
        EXPECT_EQ(rule.Process(c.input), c.expected) << c.input;
    }
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Saving
