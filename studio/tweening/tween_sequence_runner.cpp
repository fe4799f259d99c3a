/*
 * Builds and plays a sequence from one of three sources. Init fills the module caches,
 * SourceTweens lists the matching descriptions, and Build joins the two by index, so both must
 * walk the same source in the same order. Run_Internal stores the built sequence and gives it to
 * Play; ConstructTween leaves the stored handle alone.
 */
#include "studio/tweening/tween_sequence_runner.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Tarnwick::Tweening::Runtime {

void TweenSequenceRunner::Describe(::Engine::TypeBuilder<TweenSequenceRunner>& t) {
    t.Field("_tweenSourceType", &TweenSequenceRunner::_tweenSourceType).SerializeField();
    t.Field("_tweenSequenceObject", &TweenSequenceRunner::_tweenSequenceObject).SerializeField();
    t.Field("_tweenObjects", &TweenSequenceRunner::_tweenObjects).SerializeField();
    t.Field("_inlineTweens", &TweenSequenceRunner::_inlineTweens).SerializeField();
    t.Field("_sequenceMode", &TweenSequenceRunner::_sequenceMode).SerializeField();
}

void TweenSequenceRunner::Init() {
    TweenRunnerBase::Init();
    switch (_tweenSourceType) {
        case TweenSourceType::InlineTween:
            _tweenModuelsCache = TweenModulesCache::FromSequence(_inlineTweens);
            break;
        case TweenSourceType::SequenceObject:
            // A missing asset gives no caches, and SourceTweens an empty list, so Build makes a
            // sequence without tweens, which Push refuses.
            _tweenModuelsCache = _tweenSequenceObject
                                     ? TweenModulesCache::FromSequence(_tweenSequenceObject->inlineTweens())
                                     : std::vector<TweenModulesCache>();
            break;
        case TweenSourceType::TweenObjects:
            _tweenModuelsCache = TweenModulesCache::FromSequence(_tweenObjects);
            break;
        default:
            // An invalid source is not reported here; SourceTweens throws for it at the next
            // build.
            _tweenModuelsCache.clear();
            break;
    }
}

std::vector<InlineTween> TweenSequenceRunner::SourceTweens() const {
    switch (_tweenSourceType) {
        case TweenSourceType::InlineTween:
            return _inlineTweens;
        case TweenSourceType::SequenceObject:
            return _tweenSequenceObject ? _tweenSequenceObject->inlineTweens() : std::vector<InlineTween>();
        case TweenSourceType::TweenObjects: {
            std::vector<InlineTween> out;
            for (const auto& o : _tweenObjects) {
                // An empty entry takes part with nothing to build (kept for its index).
                InlineTween t = o ? o->inlineTween() : InlineTween();
                // Disabled rather than dropped: for assets A, none, B, dropping the gap would move
                // B to index 1, away from its cache at index 2.
                if (!o) t._enabledInSequence = false;
                out.push_back(std::move(t));
            }
            return out;
        }
    }
    throw ::Engine::ArgumentOutOfRangeException(
        ::Engine::Format(::Engine::ExceptionText::InvalidSwitch, static_cast<int>(_tweenSourceType),
                         "TweenSourceType"),
        "_tweenSourceType");
}

TweenSequenceHandle TweenSequenceRunner::Build() {
    ValidateInitialization();
    const std::vector<InlineTween> source = SourceTweens();
    // The asset's mode counts only while the asset is the source and is set. A mode left on the
    // runner is ignored then, and used in the other cases.
    const Runtime::SequenceMode mode =
        _tweenSourceType == TweenSourceType::SequenceObject && _tweenSequenceObject
            ? _tweenSequenceObject->sequenceMode()
            : _sequenceMode;
    TweenSequenceHandle sequence = TweenSequence::Create(mode);
    const TweenModulesCache empty;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Filtering here, not in SourceTweens, keeps i in step with the caches: with the first of
        // three disabled, the sequence gets two tweens, built from caches 1 and 2.
        if (!source[i]._enabledInSequence) continue;
        // The source may have grown since Init. A tween past the last cache is built from its
        // timing with the empty cache.
        const TweenModulesCache& cache = i < _tweenModuelsCache.size() ? _tweenModuelsCache[i] : empty;
        TweenHandle tween = cache.CreateTween(source[i]._baseData, blackboard());
        // Moves ownership into the sequence, so the local handle may go out of scope.
        sequence.Append(tween);
    }
    return sequence;
}

ITweenHandlePtr TweenSequenceRunner::ConstructTween() {
    return std::make_shared<TweenSequenceHandle>(Build());
}

void TweenSequenceRunner::Run_Internal() {
    // Replaced before Play, so callbacks raised during the push find the new sequence through
    // GetHandle.
    _tweenSequenceHandle = Build();
    Play(*_tweenSequenceHandle.GetValue(), _tweenSequenceHandle);
}

}  // namespace Tarnwick::Tweening::Runtime
