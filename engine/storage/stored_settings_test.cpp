/*
 * Exercises the settings store through its static facades against real files in a temporary
 * directory. The tests set values, save or flush, then call Restart to drop the memory state, so
 * what they read afterwards comes from disk. Others plant damaged, oversized or unreadable files
 * before the first access and check the value returned, the captured error log and what is left on
 * disk. Because loading is lazy, a file must be in place before the first call that touches the
 * store.
 */
#include "engine/storage/stored_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_system.h"
#include "engine/storage/shared_preferences.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::ReadFile;
using Testing::WriteFile;

class StoredSettingsTest : public ::testing::Test {
protected:
    // Must precede any store access, since the store resolves its path on the first load and then
    // keeps it.
    void SetUp() override { DataDirectory::Set(tmp.path()); }
    // A new run over the same data directory: every in-memory state is gone.
    void Restart() {
        // Unsaved changes are dropped here, not written. The directory is set after the reset so
        // that the next load looks in the same place.
        Statics::ResetAll();
        DataDirectory::Set(tmp.path());
    }
    std::string Prefs() const { return tmp / "prefs.json"; }

    Testing::TempDir tmp;
};

TEST_F(StoredSettingsTest, SavedValuesSurviveARestart) {
    // The values aim at weak spots of a round trip: the lowest int, a float with no short exact
    // decimal form, text that JSON must escape, and an empty key, which is a valid one.
    StoredSettings::SetInt("Quenlo.RewardedVideoCount", 3);
    StoredSettings::SetInt("min", std::numeric_limits<int>::min());
    StoredSettings::SetFloat("Quenlo.DebugWidgetPositionX", 0.1f);
    StoredSettings::SetString("name", "Zoë \"quoted\"\n");
    StoredSettings::SetString("", "empty key");
    StoredSettings::Save();
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("Quenlo.RewardedVideoCount"), 3);
    EXPECT_EQ(StoredSettings::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(StoredSettings::GetFloat("Quenlo.DebugWidgetPositionX"), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \"quoted\"\n");
    EXPECT_EQ(StoredSettings::GetString(""), "empty key");
    EXPECT_FALSE(StoredSettings::HasKey("never set"));
}

TEST_F(StoredSettingsTest, FloatsRoundTripBitForBit) {
    // Includes negative zero, the largest finite float and the smallest subnormal (1e-45f), which
    // would show any loss in the trip through double and decimal text. The infinities take the
    // separate text form.
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f / 3.0f,
                            3.4028235e38f,
                            1e-45f,
                            -7.25f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(values); ++i)
        StoredSettings::SetFloat(std::to_string(i), values[i]);
    // Kept out of the array because NaN compares unequal to itself, so EXPECT_EQ would fail even
    // after a correct load.
    StoredSettings::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    StoredSettings::Save();
    Restart();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default 99 isn't among the values, so a lost key fails the test instead of passing
        // as 0.
        float got = StoredSettings::GetFloat(std::to_string(i), 99.0f);
        // Compared separately because -0.0f == 0.0f, so equality alone would miss a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(values[i])) << i;
        EXPECT_EQ(got, values[i]) << i;
    }
    EXPECT_TRUE(std::isnan(StoredSettings::GetFloat("nan")));
}

TEST_F(StoredSettingsTest, ChangesStayInMemoryUntilSaveOrFlush) {
    StoredSettings::SetInt("unsaved", 1);
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("unsaved"));
    // Neither the dropped change nor the read after the restart may create the file.
    EXPECT_FALSE(fs::exists(Prefs()));

    StoredSettings::SetInt("flushed", 2);
    StoredSettings::Flush();
    // Changed after the flush, so it is dirty but never written, and the restart must lose it.
    StoredSettings::SetInt("after flush", 3);
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("flushed"), 2);
    EXPECT_FALSE(StoredSettings::HasKey("after flush"));
}

TEST_F(StoredSettingsTest, ReadsThroughAnotherTypesGetterGiveTheDefault) {
    StoredSettings::SetInt("i", 7);
    StoredSettings::SetFloat("f", 2.5f);
    StoredSettings::SetString("s", "12");
    // The first pass checks the values as set in memory, the second the same values after a save
    // and reload, so the types must survive in the file too.
    for (bool restarted : {false, true}) {
        if (restarted) {
            StoredSettings::Save();
            Restart();
        }
        EXPECT_EQ(StoredSettings::GetInt("i", -1), 7);
        EXPECT_EQ(StoredSettings::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(StoredSettings::GetString("i", "dflt"), "dflt");
        EXPECT_EQ(StoredSettings::GetInt("f", -1), -1);
        EXPECT_EQ(StoredSettings::GetFloat("f"), 2.5f);
        EXPECT_EQ(StoredSettings::GetString("f"), "");
        // The text "12" isn't converted: the int getter finds a string and gives its default, 0.
        EXPECT_EQ(StoredSettings::GetInt("s"), 0);
        EXPECT_EQ(StoredSettings::GetFloat("s"), 0.0f);
        EXPECT_EQ(StoredSettings::GetString("s"), "12");
        EXPECT_TRUE(StoredSettings::HasKey("i") && StoredSettings::HasKey("f") &&
                    StoredSettings::HasKey("s"));
    }
    // Setting through another type replaces the value and its type.
    StoredSettings::SetString("i", "now text");
    // The key now holds a string, so the old 7 must not show through the int getter.
    EXPECT_EQ(StoredSettings::GetInt("i", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("i"), "now text");
}

TEST_F(StoredSettingsTest, DeletionsPersist) {
    StoredSettings::SetInt("a", 1);
    StoredSettings::SetInt("b", 2);
    StoredSettings::Save();
    StoredSettings::DeleteKey("a");
    // Deleting an absent key must be harmless.
    StoredSettings::DeleteKey("not there");
    StoredSettings::Save();
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("a"));
    EXPECT_EQ(StoredSettings::GetInt("b"), 2);
    // Clearing has to count as a change; otherwise the next Save would skip the write and "b"
    // would return after the restart.
    StoredSettings::DeleteAll();
    StoredSettings::Save();
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("b"));
}

TEST_F(StoredSettingsTest, DamagedFileIsSetAsideAndLogged) {
    // Each text breaks a different rule: unparsable input, a top level or entry of the wrong kind,
    // a value that doesn't fit its type, two types at once, an unknown type. 4294967296 is 2^32,
    // beyond a 32-bit int. The entry with "ok" shows that one bad key discards the valid ones as
    // well.
    const std::string damaged[] = {
        "",
        "{ not json",
        "[1, 2]",
        R"({"k": 5})",
        R"({"k": {"int": 1.5}})",
        R"({"k": {"int": 4294967296}})",
        R"({"k": {"int": 1, "float": 2}})",
        R"({"k": {"bool": true}})",
        R"({"ok": {"int": 1}, "k": {"string": 3}})",
        R"({"k": {"float": "fast"}})",
    };
    int n = 0;
    for (const auto& text : damaged) {
        ++n;
        Restart();
        // Cleared on each round so that the count of one error below covers this text alone.
        Debug::ClearCaptured();
        WriteFile(Prefs(), text);
        // This first access triggers the load, and with it the move and the log entry.
        EXPECT_FALSE(StoredSettings::HasKey("ok")) << text;
        // Copies from earlier rounds stay in the directory, so the third text is expected at
        // prefs.json.corrupt-3.
        const std::string aside = Prefs() + ".corrupt-" + std::to_string(n);
        EXPECT_EQ(ReadFile(aside), text) << "earlier copies are never overwritten";
        EXPECT_FALSE(fs::exists(Prefs())) << text;
        auto errors = Debug::CapturedMessages(LogType::Error);
        // Exactly one error, although HasKey is not the last access: the store logs a load failure
        // once.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors[0], HasSubstr("damaged"));
        EXPECT_THAT(errors[0], HasSubstr(aside));
        // The store carries on empty and saves normally.
        StoredSettings::SetInt("ok", n);
        StoredSettings::Save();
        Restart();
        EXPECT_EQ(StoredSettings::GetInt("ok"), n) << text;
        fs::remove(Prefs());
    }
}

TEST_F(StoredSettingsTest, FifoIsNotOpenedAndAnOversizedFileIsDamaged) {
    // Opening a FIFO for reading normally blocks until a writer appears, so the store has to
    // refuse it by its kind before opening it.
    ASSERT_EQ(::mkfifo(Prefs().c_str(), 0600), 0);
    EXPECT_EQ(StoredSettings::GetInt("a", 5), 5) << "and start-up does not hang";
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(HasSubstr("not a regular file")));
    StoredSettings::SetInt("a", 1);
    // The load failed without the file being moved aside, so the store is blocked and saving the
    // change must throw, leaving the FIFO in place.
    EXPECT_THROW(StoredSettings::Save(), IOException);
    EXPECT_EQ(FileSystem::KindOf(Prefs()), "other");
    fs::remove(Prefs());

    // The blocked state lasts until the store is reset, so the second half needs a fresh run.
    Restart();
    Debug::ClearCaptured();
    WriteFile(Prefs(), R"({"a": {"int": 3}})");
    // Extends the file to 16777217 bytes, one more than the limit of 16 << 20. The log text
    // checked below shows that the size was the reason, not the padding after the JSON.
    ASSERT_EQ(::truncate(Prefs().c_str(), static_cast<off_t>(SettingsStore::MaxFileBytes) + 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("a", 5), 5);
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(HasSubstr("larger than the limit")));
    // The full size shows that the file was moved aside whole.
    EXPECT_EQ(fs::file_size(Prefs() + ".corrupt-1"), SettingsStore::MaxFileBytes + 1);
}

TEST_F(StoredSettingsTest, UnreadableFileIsNeverOverwritten) {
    // A directory at the file's path exists but can't be read as text, which leads to the blocked
    // state rather than the damaged one.
    fs::create_directory(Prefs());
    WriteFile(Prefs() + "/inside", "x");
    EXPECT_EQ(StoredSettings::GetInt("a", 5), 5);
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(HasSubstr("cannot load settings")));
    StoredSettings::SetInt("a", 1);
    // Being blocked affects saving only; values still work in memory.
    EXPECT_EQ(StoredSettings::GetInt("a"), 1);
    EXPECT_THROW(StoredSettings::Save(), IOException);
    Debug::ClearCaptured();
    // The change is still dirty after the throwing Save, so Flush meets the same failure.
    StoredSettings::Flush();  // logs instead of throwing
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(ReadFile(Prefs() + "/inside"), "x");
}

TEST_F(StoredSettingsTest, InvalidUtf8IsRejectedAtTheCall) {
    // A lead byte with no continuation byte after it.
    EXPECT_THROW(StoredSettings::SetString("k", "\xC3"), ArgumentException);
    EXPECT_THROW(StoredSettings::SetString("k", "\xED\xA0\x80"), ArgumentException);  // surrogate
    EXPECT_THROW(StoredSettings::SetInt("\xC0\xAF", 1), ArgumentException);           // overlong '/'
    // A rejected value must leave no entry behind, not even an empty one.
    EXPECT_FALSE(StoredSettings::HasKey("k"));
    // A valid four-byte sequence, to show that the check doesn't refuse characters outside the
    // basic plane.
    StoredSettings::SetString("k", "\xF0\x9F\x8E\xAF ok");
    StoredSettings::Save();
    Restart();
    EXPECT_EQ(StoredSettings::GetString("k"), "\xF0\x9F\x8E\xAF ok");
}

TEST_F(StoredSettingsTest, SharedPreferencesIsASeparateFile) {
    // The same key goes into both stores with different values, so a shared map or file would make
    // one overwrite the other.
    StoredSettings::SetString("IABTCF_TCString", "from settings");
    SharedPreferences::SetString("IABTCF_TCString", "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
    SharedPreferences::SetInt("IABTCF_gdprApplies", 1);
    StoredSettings::Save();
    SharedPreferences::Save();
    Restart();
    EXPECT_EQ(StoredSettings::GetString("IABTCF_TCString"), "from settings");
    EXPECT_FALSE(StoredSettings::HasKey("IABTCF_gdprApplies"));
    EXPECT_EQ(SharedPreferences::GetInt("IABTCF_gdprApplies"), 1);
    // Parses the file directly instead of using the getters, which pins the layout on disk: key,
    // then type name, then value.
    auto shared = nlohmann::json::parse(ReadFile(tmp / "shared_prefs.json"));
    EXPECT_EQ(shared["IABTCF_TCString"]["string"], "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
    EXPECT_EQ(shared["IABTCF_gdprApplies"]["int"], 1);
}

}  // namespace
}  // namespace Engine
