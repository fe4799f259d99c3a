/*
 * Checks that calling RegisterRenderTypes is enough to make the render types findable by name. The
 * shared helper receives the function, a list of names paired with the types expected for them,
 * and the described type names for engine/render.
 */
#include "engine/render/render_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spline_path.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"

namespace Engine {
namespace {

TEST(RenderTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    // Types are given as &TypeOf<...>, not as results, so building this list does not itself look
    // them up. The MeshRenderer entry carries the assembly name after a comma, while the others
    // use the full type name alone, so both spellings must resolve.
    Testing::ExpectRegistersAll(&RegisterRenderTypes,
                                {
                                    {"Engine.Material", &TypeOf<Material>},
                                    {"Engine.Renderer", &TypeOf<Renderer>},
                                    {"Engine.MeshRenderer, Engine", &TypeOf<MeshRenderer>},
                                    {"Engine.SkinnedMeshRenderer", &TypeOf<SkinnedMeshRenderer>},
                                    {"Engine.SpriteRenderer", &TypeOf<SpriteRenderer>},
                                    {"Engine.SplinePath", &TypeOf<SplinePath>},
                                    {"Engine.Texture2D", &TypeOf<Texture2D>},
                                    {"Engine.Sprite", &TypeOf<Sprite>},
                                },
                                Testing::DescribedTypeNames("engine/render"));
}

}  // namespace
}  // namespace Engine
