/*
 * Checks the layer mask helpers at the edges of the 32-bit range, through a table of edits and a
 * round trip over all 32 layers.
 */
#include "studio/core/layer_mask_ext.h"

#include <gtest/gtest.h>

#include <climits>

namespace Tarnwick::Core::Runtime {
namespace {

TEST(LayerMaskExtTest, LayerBitsAreTakenModulo32) {
    struct Case {
        int mask, layer;
        bool contains;
        int added, removed, toggled;
    };
    // INT_MIN is bit 31 alone and -1 is all bits set, so clearing bit 0 of -1 gives -2. Toggled
    // equals removed when the layer was present and added when it was not.
    const Case cases[] = {
        {0b0101, 0, true, 0b0101, 0b0100, 0b0100},
        {0b0101, 1, false, 0b0111, 0b0101, 0b0111},
        {0b0010, 33, true, 0b0010, 0b0000, 0b0000},  // bit 1
        {0, 31, false, INT_MIN, 0, INT_MIN},
        {INT_MIN, 31, true, INT_MIN, 0, 0},
        {0, -1, false, INT_MIN, 0, INT_MIN},  // -1 & 31 = 31
        {-1, 64, true, -1, -2, -2},           // bit 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " layer " << c.layer);
        EXPECT_EQ(LayerMaskExt::ContainsLayer(c.mask, c.layer), c.contains);
        EXPECT_EQ(LayerMaskExt::AddLayer(c.mask, c.layer).value, c.added);
        EXPECT_EQ(LayerMaskExt::RemoveLayer(c.mask, c.layer).value, c.removed);
        EXPECT_EQ(LayerMaskExt::ToggleLayer(c.mask, c.layer).value, c.toggled);
    }
}

TEST(LayerMaskExtTest, GetSingleLayerIsTheIndexOfTheOnlyLayer) {
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(LayerMaskExt::GetSingleLayer(LayerMaskExt::AddLayer(0, layer)), layer) << layer;
    // Several layers: the highest.
    EXPECT_EQ(LayerMaskExt::GetSingleLayer(0b1110), 3);
    // The logarithm of zero is negative infinity, so the empty mask depends on the truncation
    // helper's result for it.
    EXPECT_EQ(LayerMaskExt::GetSingleLayer(0), INT_MIN);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
