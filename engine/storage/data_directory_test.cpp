/*
 * Checks which source wins when the data directory is resolved, that resolving creates nothing,
 * and that failures throw. The fixture changes real environment variables of the process,
 * remembers the first value of each and puts it back after the test. The table test also resets
 * the statics before each case, because the explicit path and the kept answer outlive a single
 * case.
 */
#include "engine/storage/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

// Sets the variables the directory depends on for one test and restores them afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetEnv(const char* name, std::optional<std::string> value) {
        // Only the first change records a variable: the table test sets each one seven times, and
        // those values must not replace the original.
        if (!_saved.count(name)) {
            const char* old = std::getenv(name);
            // nullopt records that the variable was unset, which TearDown tells apart from empty.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    Testing::TempDir tmp;

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST_F(DataDirectoryTest, SourcesInOrderOfPrecedence) {
    struct Case {
        const char* name;
        std::string explicitDir;
        std::optional<std::string> env, xdg, home;
        std::string expected;
    };
    const std::string t = tmp.path();
    // An empty explicitDir means no explicit path; nullopt unsets a variable, while "" sets it to
    // an empty value.
    const Case cases[] = {
        {"explicit wins", t + "/arg", t + "/env", t + "/xdg", t, t + "/arg"},
        {"environment", "", t + "/env", t + "/xdg", t, t + "/env"},
        {"empty environment ignored", "", "", t + "/xdg", t, t + "/xdg/RopeGunGame"},
        {"xdg data home", "", std::nullopt, t + "/xdg", t, t + "/xdg/RopeGunGame"},
        {"relative xdg ignored", "", std::nullopt, "rel/xdg", t, t + "/.local/share/RopeGunGame"},
        {"home", "", std::nullopt, std::nullopt, t + "/", t + "/.local/share/RopeGunGame"},
        {"trailing slashes and dots folded", t + "/arg/./sub//", std::nullopt, std::nullopt, t,
         t + "/arg/sub"},
    };
    for (const auto& c : cases) {
        Statics::ResetAll();
        SetEnv("TW_DATA_DIR", c.env);
        SetEnv("XDG_DATA_HOME", c.xdg);
        SetEnv("HOME", c.home);
        DataDirectory::Set(c.explicitDir);
        EXPECT_EQ(DataDirectory::Resolve(), c.expected) << c.name;
        // Has to run before Get(), which creates the folder.
        EXPECT_FALSE(std::filesystem::exists(c.expected)) << c.name << ": Resolve must not create";
        EXPECT_EQ(DataDirectory::Get(), c.expected) << c.name;
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.name;
        // Several cases expect the same folder, such as xdg/RopeGunGame, so a leftover would fail
        // the next case's existence check.
        std::filesystem::remove_all(c.expected);
    }
}

TEST_F(DataDirectoryTest, RelativeArgumentBecomesAbsolute) {
    DataDirectory::Set("some/relative");
    // Only Resolve() is called, so no folder appears in the working directory.
    EXPECT_EQ(DataDirectory::Resolve(), (std::filesystem::current_path() / "some/relative").string());
}

TEST_F(DataDirectoryTest, NoSourceOrUncreatableFolderThrows) {
    SetEnv("TW_DATA_DIR", std::nullopt);
    SetEnv("XDG_DATA_HOME", std::nullopt);
    SetEnv("HOME", std::nullopt);
    EXPECT_THROW(DataDirectory::Get(), IOException);

    // A regular file as parent makes the folder impossible to create.
    Testing::WriteFile(tmp / "file", "x");
    DataDirectory::Set(tmp / "file/below");
    EXPECT_THROW(DataDirectory::Get(), IOException);
}

TEST_F(DataDirectoryTest, ResetForgetsTheExplicitDirectory) {
    SetEnv("TW_DATA_DIR", tmp / "env");
    DataDirectory::Set(tmp / "arg");
    EXPECT_EQ(DataDirectory::Get(), tmp / "arg");
    // The kept answer must go along with the explicit path, or Get() would return tmp/arg again.
    Statics::ResetAll();
    EXPECT_EQ(DataDirectory::Get(), tmp / "env");
}

}  // namespace
}  // namespace Engine
