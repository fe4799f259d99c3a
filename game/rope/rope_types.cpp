/*
 * Passes the rope library's types to the engine's registration in three groups, covering agents
 * and configs, the rope with its parts, and the visuals.
 */
#include "game/rope/rope_types.h"

#include "game/rope-agents/connection_config.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/anchor_point.h"
#include "game/rope/forces_config.h"
#include "game/rope/rope.h"
#include "game/rope/rope_custom_behaviour.h"
#include "game/rope/rope_lattice.h"
#include "game/rope/rope_line_renderer.h"
#include "game/rope/rope_pool_object.h"
#include "game/rope/rope_segment.h"
#include "game/rope/rope_skin.h"
#include "game/rope/static_rope_mesh.h"

namespace Game::Scripts::Runtime::Ropes {

// Types nested in RopeSkin have entries of their own. A newly described type needs a place in one
// of these lists to be registered by this call.
void RegisterRopeTypes() {
    ::Engine::RegisterTypesOf<ConnectionConfig, ForcesConfig, IRopeAgent, IRopeAgentProvider, IAttachedRope,
                              RopeCustomBehaviour>();
    ::Engine::RegisterTypesOf<AnchorPoint, RopeSegment, RopeSkin, RopeSkin::AnchorPointStagesData, Rope,
                              RopePoolObject>();
    ::Engine::RegisterTypesOf<RopeSkin::LineRendererData, RopeLattice, RopeLineRenderer, StaticRopeMesh>();
}

}  // namespace Game::Scripts::Runtime::Ropes
