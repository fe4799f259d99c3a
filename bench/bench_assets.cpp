// Content loading and cloning: a 5,000-object scene with 3 components each from JSON, and 100 clones of
// a 200-object prefab.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_json.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_file.h"
#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"

namespace {

class Health : public Engine::ScriptBehaviour {
    ENGINE_TYPE(Health, Engine::ScriptBehaviour, "Bench.Health", "Bench")
public:
    int hitPoints = 100;
    float armour = 0;
    std::string label;
};
// The strings given to Field here and in the two Describe functions below are the keys that Node
// writes into the component JSON, so a renamed field has to change in both places.
void Health::Describe(Engine::TypeBuilder<Health>& t) {
    t.Field("hitPoints", &Health::hitPoints).Public();
    t.Field("armour", &Health::armour).Public();
    t.Field("label", &Health::label).Public();
}

class Follow : public Engine::ScriptBehaviour {
    ENGINE_TYPE(Follow, Engine::ScriptBehaviour, "Bench.Follow", "Bench")
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Vector3 offset;
};
void Follow::Describe(Engine::TypeBuilder<Follow>& t) {
    t.Field("target", &Follow::target).Public();
    t.Field("offset", &Follow::offset).Public();
}

// Health carries plain values and Follow a single reference. Tags adds a list of numbers and a
// list of references, so the content also exercises nested arrays.
class Tags : public Engine::ScriptBehaviour {
    ENGINE_TYPE(Tags, Engine::ScriptBehaviour, "Bench.Tags", "Bench")
public:
    std::vector<int> ids;
    std::vector<Engine::Ref<Engine::GameObject>> links;
};
void Tags::Describe(Engine::TypeBuilder<Tags>& t) {
    t.Field("ids", &Tags::ids).Public();
    t.Field("links", &Tags::links).Public();
}

// Builds the JSON for one object whose Follow target and Tags link both point at the object with
// id linked. Positions fall on a grid ten wide: id 23 gives localPosition {3, 0, 2}. The links
// array is spelled with J::array so that its single element stays inside a list.
Engine::ContentJson Node(int id, int linked) {
    using J = Engine::ContentJson;
    return J{
        {"name", "Object " + std::to_string(id)},
        {"id", id},
        {"transform", {{"localPosition", {id % 10, 0, id / 10}}}},
        {"components",
         J::array(
             {J{{"$type", "Bench.Health"}, {"hitPoints", id % 300}, {"armour", 0.5}, {"label", "unit"}},
              J{{"$type", "Bench.Follow"}, {"target", {{"ref", linked}}}, {"offset", {0, 1, 0}}},
              J{{"$type", "Bench.Tags"}, {"ids", {1, 2, 3}}, {"links", J::array({J{{"ref", linked}}})}}})}};
}

// Returns one fixed directory that both benchmarks share. create_directories accepts directories
// that already exist, so repeated runs reuse it and overwrite the files written there.
std::string ContentDir() {
    auto dir = std::filesystem::temp_directory_path() / "tw-bench-assets";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    return dir.string();
}

// Called after Statics::ResetAll and before the first load in both benchmarks. The TypeOf calls
// reach the three component types before any content that names them in $type is read.
void Prepare(const std::string& dir) {
    (void)Engine::TypeOf<Health>();
    (void)Engine::TypeOf<Follow>();
    (void)Engine::TypeOf<Tags>();
    Engine::AssetDatabase::SetContentRoot(dir);
}

void BM_LoadScene5000Objects(benchmark::State& state) {
    Engine::Statics::ResetAll();
    const std::string dir = ContentDir();
    constexpr int kObjects = 5000;
    Engine::ContentJson objects = Engine::ContentJson::array();
    // The references form a ring: object 1 points at 2, object 4999 at 5000, and object 5000 wraps
    // round to 1. Apart from that last one, each reference names an object that comes later in the
    // file.
    for (int i = 1; i <= kObjects; ++i) objects.push_back(Node(i, (i % kObjects) + 1));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(dir + "/scenes/Big.scene.json") << Engine::ContentJson{{"objects", objects}}.dump();
    Prepare(dir);
    for (auto _ : state) {
        // Creating the scene counts towards the measured time. Removing it does not, and it
        // happens before the next iteration creates a scene under the same name.
        Engine::Scene s = Engine::SceneRegistry::Create("Big");
        benchmark::DoNotOptimize(Engine::LoadSceneObjects("scenes/Big", s));
        state.PauseTiming();
        Engine::SceneRegistry::Remove(s);
        state.ResumeTiming();
    }
    // The counter is multiplied by the iteration count and divided by the elapsed time: 10
    // iterations in 2 s give 25,000 objects per second.
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
    Engine::Statics::ResetAll();
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

void BM_Instantiate200ObjectPrefab100Times(benchmark::State& state) {
    Engine::Statics::ResetAll();
    const std::string dir = ContentDir();
    constexpr int kObjects = 200, kClones = 100;
    // The root has id 1 and points at the last child, 200. The children, ids 2 to 200, each point
    // at the id before them, so all references stay inside the prefab.
    Engine::ContentJson root = Node(1, kObjects);
    Engine::ContentJson children = Engine::ContentJson::array();
    for (int i = 2; i <= kObjects; ++i) children.push_back(Node(i, i - 1));
    root["children"] = children;
    std::ofstream(dir + "/prefabs/Squad.prefab.json") << root.dump();
    Prepare(dir);
    // The prefab is loaded once, outside the loop, so the timing covers cloning and not parsing.
    auto prefab = Engine::RefCast<Engine::GameObject>(Engine::AssetDatabase::Load("prefabs/Squad"));
    for (auto _ : state) {
        Engine::Scene s = Engine::SceneRegistry::Create("Clones");
        // Instantiate is not passed a scene, so the new scene is made active before the first
        // clone.
        Engine::SceneRegistry::SetActiveScene(s);
        for (int i = 0; i < kClones; ++i) benchmark::DoNotOptimize(Engine::Instantiate(prefab));
        state.PauseTiming();
        Engine::SceneRegistry::Remove(s);
        state.ResumeTiming();
    }
    // One iteration creates 200 × 100 = 20,000 objects.
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(kObjects * kClones),
                                                     benchmark::Counter::kIsIterationInvariantRate);
    Engine::Statics::ResetAll();
}
BENCHMARK(BM_Instantiate200ObjectPrefab100Times)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
