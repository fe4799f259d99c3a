/*
 * Gives the generic pool a concrete, named type for ropes, and adds no state or behaviour of its
 * own to PoolObject<Rope>.
 */
#pragma once
// RopePoolObject: the pool asset of ropes.
#include "game/rope/rope.h"
#include "studio/pooling/pool_object.h"

namespace Game::Scripts::Runtime::Ropes {

class RopePoolObject final : public ::Tarnwick::Pooling::Runtime::PoolObject<Rope> {
    ENGINE_TYPE_PLAIN(RopePoolObject, ::Tarnwick::Pooling::Runtime::PoolObject<Rope>,
                      "Game.Scripts.Runtime.Ropes.RopePoolObject", "Game.Scripts")
};

}  // namespace Game::Scripts::Runtime::Ropes
