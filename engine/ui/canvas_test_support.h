#pragma once
// Test helpers for canvas controls: an overlay canvas that takes pointer input, and the options of
// a headless run that plays an input script.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/command_line.h"
#include "engine/core/game_object.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Testing {

// Local (0, 0) is the screen's centre: (540, 960) on the default 1080 x 1920 screen.
inline Ref<GameObject> MakeOverlayCanvas() {
    Ref<GameObject> canvas = GameObject::Create("canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    return canvas;
}

// Writes the script into dir and runs `frames` frames of an empty content folder beside it.
inline AppOptions ScriptedRun(const TempDir& dir, const std::string& script, int frames) {
    std::filesystem::create_directories(dir / "content");
    std::ofstream(dir / "input.txt") << script;
    AppOptions options;
    options.contentDir = dir / "content";
    options.dataDir = dir / "data";
    options.frames = frames;
    options.inputFile = dir / "input.txt";
    return options;
}

}  // namespace Engine::Testing
