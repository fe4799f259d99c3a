/*
 * Rolls a random number against the drop rate to decide whether a point yields a key, after
 * parsing the raw parameters anew on every try.
 */
#include "game/level/key_drop_point.h"

#include "engine/core/math/random.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::Level {

void KeyDropPoint::Describe(::Engine::TypeBuilder<KeyDropPoint>& t) {
    t.Field("_dropRate", &KeyDropPoint::_dropRate).SerializeField();
    t.Field("_levelKeys", &KeyDropPoint::_levelKeys).SerializeField();
    t.Field("_rawParams", &KeyDropPoint::_rawParams).SerializeField();
}

bool KeyDropPoint::TryDrop() {
    return TryDrop(transform()->position());
}

bool KeyDropPoint::TryDrop(::Engine::Vector3) {
    (void)_params.TryParse(_rawParams.Value().value_or(""));
    if (_params.StartLevel() < 0) return false;
    // The roll has to be strictly below the rate, so a rate of 0 gives no drop. Drop itself makes
    // no such checks.
    if (::Engine::Random::value() >= _dropRate.Value()) return false;
    Drop();
    return true;
}

void KeyDropPoint::Drop() {
    _levelKeys.set_Value(_levelKeys.Value() + 1);
}

}  // namespace Game::Scripts::Runtime::Level
