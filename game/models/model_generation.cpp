/*
 * Finds accessors that no longer fit their models by comparing the fingerprint stored at
 * generation with one computed from the model as now loaded. One pass gathers a message per
 * failing accessor instead of stopping at the first; a start-up callback logs those messages as
 * errors.
 */
#include <cstdio>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/run_on_load.h"
#include "game/models/model_types.h"
#include "studio/mvvm/data_model.h"

namespace Tarnwick::MVVM::Runtime {

namespace {
// Pads each half to 16 digits, so halves 1 and 255 give 0000000000000001 followed by
// 00000000000000ff; 32 digits and the terminator fit in 40 bytes.
std::string Hex(const Hash128& h) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(h.first),
                  static_cast<unsigned long long>(h.second));
    return buf;
}
}  // namespace

std::vector<std::string> StaleModelAccessors(std::span<const GeneratedAccessor> accessors) {
    std::vector<std::string> stale;
    for (const GeneratedAccessor& a : accessors) {
        const std::string head = std::string(a.className) + " (generated from " + a.model + "): ";
        ::Engine::Ref<DataModel> model;
        try {
            model = ::Engine::RefCast<DataModel>(::Engine::AssetDatabase::TryLoad(a.model));
        } catch (const std::exception& e) {
            // A load failure becomes a message too, so one broken model does not hide the
            // accessors after it.
            stale.push_back(head + "the model does not load: " + e.what());
            continue;
        }
        if (!model) {
            stale.push_back(head + "the content has no such model");
            continue;
        }
        // Computed on each call, so edits to an already loaded model count as well.
        const Hash128 now = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
        if (now != a.hash)
            stale.push_back(head + "the model's members changed since generation (fingerprint " + Hex(now) +
                            ", generated " + Hex(a.hash) + "); rebuild to regenerate the accessor");
    }
    return stale;
}

void RegisterModelAccessorCheck() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterCodeLoad, "ModelAccessors.CheckGeneration",
                                  [] {
                                      // With no argument given, the whole GeneratedAccessors list
                                      // is checked, when the phase runs and not at registration.
                                      for (const std::string& message : StaleModelAccessors())
                                          ::Engine::Debug::LogError(message);
                                  });
}

}  // namespace Tarnwick::MVVM::Runtime
