// The bundled demo: the world graph's first level played headless by the bundled input script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/game_libraries.h"
#include "game/level/enemy.h"
#include "game/level/cage.h"
#include "game/level/hostage.h"
#include "game/level/level_section.h"
#include "game/level/sections_manager.h"
#include "game/characters/damagable_character.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/rig_controller.h"
#include "engine/physics/rigidbody.h"

namespace Game::Scripts::Runtime {
namespace {

std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

struct DemoRun {
    int code = 0;
    Engine::RunSummary summary;
    std::string log;
    std::string out;
};

DemoRun Play(const std::string& dataDir, const std::string& input, int frames, bool probe = false) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = dataDir;
    options.frames = frames;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.inputFile = input;
    Engine::AppRunner runner(options);
    int frame = 0;
    DemoRun run;
    runner.stopRequested = [&] {
        ++frame;
        if (probe && frame % 15 == 1 && frame > 480) {
            std::ostringstream s;
            auto cam = Engine::Camera::main();
            s << "frame " << frame << " active " << (Level::LevelSection::ActiveSection() ? Level::LevelSection::ActiveSection()->name() : "-");
            for (auto& e : Engine::Object::FindObjectsOfType<Level::Enemy>()) {
                auto p = e->transform()->position() + Engine::Vector3(0, 1.0f, 0);
                if (e->Ragdoll() && e->Ragdoll()->PhysicsRig() && e->Ragdoll()->PhysicsRig()->Hips().Rigidbody)
                    p = e->Ragdoll()->PhysicsRig()->Hips().Rigidbody->position();
                auto d = e->Owner() ? e->Owner()->Modules().Get<Characters::DamagableCharacter>() : Engine::Ref<Characters::DamagableCharacter>();
                if (cam) {
                    auto sp = cam->WorldToScreenPoint(p);
                    s << " | enemy " << p.x << "," << p.y << "," << p.z << " screen " << sp.x << "," << sp.y << " dead " << (d && d->Dead()) << " hits " << (d ? d->HitsCount() : -1);
                }
            }
            for (auto& c : Engine::Object::FindObjectsOfType<Level::Cage>()) s << " | cage broken " << c->IsDestructed();
            for (auto& c : Engine::Object::FindObjectsOfType<Level::CageElement>())
                if (cam) { auto sp = cam->WorldToScreenPoint(c->transform()->position()); s << " bar " << sp.x << "," << sp.y; }
            for (auto& h : Engine::Object::FindObjectsOfType<Level::Hostage>()) s << " saved " << h->Saved();
            Engine::Debug::Log(s.str());
        }
        return false;
    };
    std::ostringstream out, err;
    run.code = runner.Run(out, err);
    run.summary = runner.Summary();
    run.out = out.str() + err.str();
    for (const auto& entry : Engine::Debug::Captured()) run.log += entry.message + "\n";
    return run;
}

TEST(DemoLevelTest, Probe) {
    Engine::Testing::TempDir data;
    DemoRun run = Play(data.path(), SourceDir() + "/content/input/Level_01.txt", 1200, true);
    std::cerr << run.log;
}

}  // namespace
}  // namespace Game::Scripts::Runtime
