// A seeded headless run of the bundled content with a fixed input script must end in the same
// transforms and write the same save bytes every time. The expected hash is committed in
// determinism.hash; refresh it with scripts/refresh-determinism when a change is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/app_test_support.h"
#include "game/app/game_libraries.h"

namespace Game::Scripts::Runtime {
namespace {

using Testing::SourceDir;

// Running 64-bit FNV-1a hash: each byte is XORed in and the result multiplied, so the order of the
// input counts as well as its content. Anything fed in a different order gives another value.
class Fnv64 {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            _h ^= p[i];
            _h *= 1099511628211ull;
        }
    }
    // Includes the string's closing zero byte, so that "ab" followed by "c" does not hash like "a"
    // followed by "bc".
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    // Millimetre / 1e-4 precision: the same run gives the same value in every build type.
    void Number(float v) {
        // Rounds to whole steps of 0.0001: 0.12344 and 0.12341 both become 1234. NaN and infinity
        // cannot be rounded to an integer meaningfully, so they share one fixed value instead.
        const std::int64_t q = std::isfinite(v) ? std::llround(static_cast<double>(v) * 1e4) : INT64_MIN;
        Bytes(&q, sizeof q);
    }
    std::uint64_t Value() const { return _h; }

private:
    std::uint64_t _h = 14695981039346656037ull;
};

// Walks depth first, parent before children and children in sibling order, so a reordered
// hierarchy changes the hash even if no object moved. Inactive objects are included, with their
// active flag as a number.
void HashTree(Fnv64& h, const Engine::GameObject* go) {
    h.Text(go->name());
    h.Number(go->activeSelf() ? 1.0f : 0.0f);
    Engine::Transform* t = go->transform().Get();
    if (!t) return;
    const Engine::Vector3 p = t->position(), s = t->lossyScale();
    const Engine::Quaternion q = t->rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) h.Number(v);
    for (std::size_t i = 0; i < t->ChildCount(); ++i) HashTree(h, t->ChildObject(i));
}

// Takes the loaded scenes in the registry's order and the persistent scene last.
void HashScenes(Fnv64& h) {
    std::vector<Engine::Scene> scenes = Engine::SceneRegistry::LoadedScenes();
    scenes.push_back(Engine::SceneRegistry::PersistentScene());
    std::vector<Engine::GameObject*> roots;
    for (const Engine::Scene& scene : scenes) {
        Engine::SceneRegistry::RootObjects(scene, roots);
        for (const Engine::GameObject* go : roots) HashTree(h, go);
    }
}

// The folder must exist, since the directory iterator throws otherwise; a run that wrote no saves
// folder therefore fails the test here.
void HashFiles(Fnv64& h, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no guaranteed order, so without the sort equal files could give
    // different hashes.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // The path is hashed relative to the folder and with forward slashes, which keeps the name
        // of the temporary folder out of the result.
        h.Text(std::filesystem::relative(f, dir).generic_string());
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h.Text(bytes);
    }
}

std::string RunAndHash(const std::string& dataDir) {
    Engine::AppOptions options =
        Testing::BundledOptions(dataDir, 180, SourceDir() + "/game/app/determinism_input.txt");
    // BundledOptions sets the same seed; setting it here too keeps the hash tied to 7 should that
    // default change.
    options.seed = 7;
    Fnv64 h;
    // One hash takes in both parts: the scenes while the runner is about to quit and its objects
    // still exist, then the save files after the run has returned.
    Testing::GameRun run = Testing::RunBundled(
        options, [&h](Engine::AppRunner& runner) { runner.beforeQuit = [&h] { HashScenes(h); }; });
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.summary.errors, 0) << run.out;
    HashFiles(h, std::filesystem::path(dataDir) / "saves");
    std::ostringstream hex;
    hex << std::hex << h.Value();
    return hex.str();
}

// Compares two runs with each other first, so a run that does not repeat is told apart from one
// that repeats but no longer matches the committed value.
TEST(DeterminismTest, SeededRunEndsInTheCommittedTransformsAndSaveBytes) {
    Engine::Testing::TempDir first, second;
    const std::string a = RunAndHash(first.path());
    const std::string b = RunAndHash(second.path());
    ASSERT_EQ(a, b) << "two runs with the same seed and input differ: something reads time, addresses or "
                       "unordered containers";

#if !TW_DEBUG_TOOLS
    // The committed value is the development build's, whose content also holds the debug tools.
    GTEST_SKIP() << "runs agree (" << a << "); the committed hash is checked in development builds";
#endif
    const std::filesystem::path expectedFile =
        std::filesystem::path(SourceDir()) / "game/app/determinism.hash";
    // Any value of the variable will do, even an empty one. The skip returns from the test, so the
    // new hash is written but not compared in the same run.
    if (std::getenv("TW_REFRESH_DETERMINISM")) {
        std::ofstream(expectedFile) << a << "\n";
        GTEST_SKIP() << "wrote " << a << " to " << expectedFile;
    }
    // Stays empty if the file cannot be read, and the comparison then fails. Reading with the
    // stream operator drops the line break at the end of the file.
    std::string expected;
    std::ifstream(expectedFile) >> expected;
    EXPECT_EQ(a, expected) << "the seeded run's final transforms or save bytes changed. When the change is "
                              "meant, run scripts/refresh-determinism and commit game/app/determinism.hash";
}

}  // namespace
}  // namespace Game::Scripts::Runtime
