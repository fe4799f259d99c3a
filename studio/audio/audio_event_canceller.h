#pragma once
// Cancellers: tokens that stop the sounds played with them. Cancel() triggers one; the audio
// manager's next per-frame pass stops every busy sound carrying it and then Restore()s it.
// AudioCanceller is a plain object made in code (hold it, hand out Refs to it); AudioCancellerObject
// is the designer-made asset form. Both read not-cancelled when created.
#include <memory>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime::Audio {

class IAudioEventCanceller {
    ENGINE_INTERFACE(IAudioEventCanceller, "Tarnwick.Core.Runtime.Audio.IAudioEventCanceller",
                     "Tarnwick.Core.Runtime")

public:
    virtual ~IAudioEventCanceller() = default;
    virtual bool Cancelled() const = 0;
    virtual void Cancel() = 0;
    virtual void Restore() = 0;
};

// The cancellers of one raise; busy pool entries share it, so it never changes once made.
using AudioCancellerList = std::vector<::Engine::Ref<IAudioEventCanceller>>;
using SharedAudioCancellers = std::shared_ptr<const AudioCancellerList>;

class AudioCanceller final : public ::Engine::Object, public IAudioEventCanceller {
    ENGINE_TYPE(AudioCanceller, ::Engine::Object, "Tarnwick.Core.Runtime.Audio.AudioCanceller",
                "Tarnwick.Core.Runtime")

public:
    bool Cancelled() const override { return _cancelled; }
    void Cancel() override { _cancelled = true; }
    void Restore() override { _cancelled = false; }

private:
    bool _cancelled = false;
};

class AudioCancellerObject final : public ::Engine::ConfigAsset, public IAudioEventCanceller {
    ENGINE_TYPE(AudioCancellerObject, ::Engine::ConfigAsset,
                "Tarnwick.Core.Runtime.Audio.AudioCancellerObject", "Tarnwick.Core.Runtime")

public:
    bool Cancelled() const override { return _cancelled; }
    void Cancel() override { _cancelled = true; }
    void Restore() override { _cancelled = false; }

private:
    bool _cancelled = false;  // run time only
};

}  // namespace Tarnwick::Core::Runtime::Audio
