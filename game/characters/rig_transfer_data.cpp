/*
 * Registers the private bone name list for serialization; the class holds nothing else.
 */
#include "game/characters/rig_transfer_data.h"

namespace Game::Scripts::Runtime::Characters {

void RigTransferData::Describe(::Engine::TypeBuilder<RigTransferData>& t) {
    t.Field("_bones", &RigTransferData::_bones).SerializeField();
}

}  // namespace Game::Scripts::Runtime::Characters
