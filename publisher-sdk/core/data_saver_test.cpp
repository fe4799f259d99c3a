/*
 * Checks the saver against the store beneath it: values are written through one and read through
 * the other, which pins the stored format as well as the round trip. The fixture gives each test
 * its own data folder and an empty list of captured log messages. The last two tests drive
 * DefaultDataServiceMigrator, using PrefixedSaver to place an old and a new storage side by side
 * in one store. Stored formats matter here because data saved by an earlier run must stay
 * readable.
 */
#include "publisher-sdk/core/data_saver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/debug.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/data_migration.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::Engine::DateTime;
using ::Engine::StoredSettings;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DataSaverTest : public ::testing::Test {
protected:
    // Runs after the members are constructed and before the test body, so the folder is set before
    // the first read or write. Clearing the captured messages lets tests count errors exactly.
    void SetUp() override {
        ::Engine::DataDirectory::Set(_dir.path());
        ::Engine::Debug::ClearCaptured();
    }
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    ::Engine::Testing::TempDir _dir;
    PreferencesDataSaver saver;
};

TEST_F(DataSaverTest, BoolsAreStoredAsOneOrZeroAndMissingKeysGiveTheDefault) {
    // Nothing is stored yet, so the true can only come from the default.
    EXPECT_TRUE(saver.GetBool("flag", true));
    saver.SetBool("flag", true);
    EXPECT_EQ(StoredSettings::GetInt("flag"), 1);
    EXPECT_TRUE(saver.GetBool("flag"));
    saver.SetBool("flag", false);
    // The default is true on purpose: a false result proves that the stored 0 was read and not
    // taken for a missing key.
    EXPECT_FALSE(saver.GetBool("flag", true));
    StoredSettings::SetInt("flag", 2);  // only 1 is true
    EXPECT_FALSE(saver.GetBool("flag"));
}

TEST_F(DataSaverTest, DatesRoundTripThroughTheirBinaryText) {
    // In Central European zones this local time falls in the hour skipped when summer time begins,
    // so a conversion through UTC on the way could shift it.
    const DateTime local(2026, 3, 29, 2, 30, 15, ::Engine::DateTimeKind::Local);
    saver.SetDate("when", local);
    EXPECT_EQ(StoredSettings::GetString("when"), std::to_string(local.ToBinary()));
    const DateTime back = saver.GetDate("when");
    EXPECT_EQ(back, local);
    // The kind must survive as well as the clock time; it is carried inside the binary form.
    EXPECT_EQ(back.Kind(), ::Engine::DateTimeKind::Local);

    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(saver.GetDate("missing", fallback), fallback);
    // Starts with digits but is not a whole number. A lenient parse would stop at 12 and return a
    // wrong date instead of the fallback.
    StoredSettings::SetString("bad", "12x");
    EXPECT_EQ(saver.GetDate("bad", fallback), fallback);
    // Exactly one error is expected, so the missing date above gave its fallback silently; only
    // the unreadable one is logged.
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ElementsAre(HasSubstr("bad is unreadable")));
}

TEST_F(DataSaverTest, ObjectsAreStoredAsJsonAndUnreadableOnesGiveTheDefault) {
    const std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
    saver.SetObject("counts", counts);
    // std::map iterates in key order and dump() adds no spaces, so the text can be compared
    // exactly.
    EXPECT_EQ(StoredSettings::GetString("counts"), R"({"a":1,"b":2})");
    EXPECT_EQ(saver.Get<decltype(counts)>("counts"), counts);
    // Unlike GetDate, Get logs an error for a missing key too. This call and the "text" one below
    // make up the two errors counted at the end.
    EXPECT_EQ(saver.Get<int>("missing", 7), 7);
    saver.SetString("text", "not json");
    EXPECT_EQ(saver.Get<int>("text", 3), 3);
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Error).size(), 2u);
}

TEST_F(DataSaverTest, ForcedSetsWriteTheStoreAtOnce) {
    saver.SetInt("score", 4, true);
    // The forced 4 is already in the file, so it is read back after the memory state is gone.
    StoredSettings::Store().Forget();  // drop the unsaved state: only the file is left
    EXPECT_EQ(saver.GetInt("score"), 4);
    // Not forced, so the 5 lives only in memory; after Forget the file still answers 4.
    saver.SetInt("score", 5);
    StoredSettings::Store().Forget();
    EXPECT_EQ(saver.GetInt("score"), 4);
}

// A second saver under other keys, standing for an earlier storage.
class PrefixedSaver final : public IDataSaver {
public:
    // The prefix separates two savers that share one store: with "old." the key "level" is stored
    // as "old.level", with "new." as "new.level".
    explicit PrefixedSaver(std::string prefix) : _prefix(std::move(prefix)) {}
    // Left empty, because the keys of every prefix sit in the same store and clearing it would not
    // stop at this prefix.
    void DeleteAll() override {}
    void DeleteKey(std::string_view k) override { _inner.DeleteKey(Key(k)); }
    void Save() override {}
    bool HasKey(std::string_view k) const override { return _inner.HasKey(Key(k)); }
    int GetInt(std::string_view k, int d = 0) const override { return _inner.GetInt(Key(k), d); }
    float GetFloat(std::string_view k, float d = 0) const override { return _inner.GetFloat(Key(k), d); }
    bool GetBool(std::string_view k, bool d = false) const override { return _inner.GetBool(Key(k), d); }
    std::string GetString(std::string_view k, std::string_view d = "") const override {
        return _inner.GetString(Key(k), d);
    }
    DateTime GetDate(std::string_view k, DateTime d = {}) const override { return _inner.GetDate(Key(k), d); }
    void SetBool(std::string_view k, bool v, bool f = false) override { _inner.SetBool(Key(k), v, f); }
    void SetInt(std::string_view k, int v, bool f = false) override { _inner.SetInt(Key(k), v, f); }
    void SetFloat(std::string_view k, float v, bool f = false) override { _inner.SetFloat(Key(k), v, f); }
    void SetString(std::string_view k, std::string_view v, bool f = false) override {
        _inner.SetString(Key(k), v, f);
    }
    void SetDate(std::string_view k, DateTime v, bool f = false) override { _inner.SetDate(Key(k), v, f); }

protected:
    // Only the templates called on this class reach this override. Errors found inside _inner go
    // to the logging of _inner.
    void LogUnreadable(std::string_view, std::string_view) const override {}

private:
    // Every forwarded key must pass through here; a bare key would be shared by both savers.
    std::string Key(std::string_view k) const { return _prefix + std::string(k); }
    std::string _prefix;
    mutable PreferencesDataSaver _inner;
};

TEST_F(DataSaverTest, MigratorCopiesPresentKeysOnceAndRemembersTheVersion) {
    auto current = std::make_shared<PrefixedSaver>("new.");
    auto previous = std::make_shared<PrefixedSaver>("old.");
    previous->SetInt("level", 9);
    // 0.5 is exact in binary, so the copy can later be compared with ==.
    previous->SetFloat("volume", 0.5f);
    previous->SetBool("muted", true);
    previous->SetString("name", "p");
    previous->SetDate("seen", DateTime(2025, 1, 2));
    // Present only in the current saver, to show below that migrating a key the old storage lacks
    // does not reset it.
    current->SetInt("coins", 3);

    DefaultDataServiceMigrator migrator(current);
    migrator.SetPreviousDataSaver(previous);
    EXPECT_TRUE(migrator.ShouldMigrateData(2));
    // Asking whether to migrate copies nothing; each key moves only through its own Migrate call.
    for (const char* key : {"level", "volume", "muted", "name", "seen"}) EXPECT_FALSE(current->HasKey(key));
    migrator.MigrateInt("level");
    migrator.MigrateFloat("volume");
    migrator.MigrateBool("muted");
    migrator.MigrateString("name");
    migrator.MigrateDateTime("seen");
    migrator.MigrateInt("coins");  // absent before: the current value stays
    EXPECT_EQ(current->GetInt("level"), 9);
    EXPECT_EQ(current->GetFloat("volume"), 0.5f);
    EXPECT_TRUE(current->GetBool("muted"));
    EXPECT_EQ(current->GetString("name"), "p");
    EXPECT_EQ(current->GetDate("seen"), DateTime(2025, 1, 2));
    EXPECT_EQ(current->GetInt("coins"), 3);

    // Records version 2 as done, so asking again for 2 says no while the higher 3 still asks for a
    // migration.
    migrator.FinishedDataMigration(2);
    EXPECT_FALSE(migrator.ShouldMigrateData(2));
    EXPECT_TRUE(migrator.ShouldMigrateData(3));
}

// SetPreviousDataSaver is never called here. Migrating must then neither throw nor create the key
// with a default value.
TEST_F(DataSaverTest, MigratorWithoutAPreviousSaverDoesNothing) {
    auto current = std::make_shared<PreferencesDataSaver>();
    DefaultDataServiceMigrator migrator(current);
    EXPECT_NO_THROW(migrator.MigrateInt("level"));
    EXPECT_FALSE(current->HasKey("level"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
