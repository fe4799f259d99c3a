#pragma once
// LineRenderer: a strip drawn through a list of world (or local) positions. Nothing is drawn; the
// renderer keeps the positions, the width settings, the alignment and the texture mode a drawing
// back end needs.
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/render/renderer.h"

namespace Engine {

// Which way the strip faces: towards the camera, or along its transform's z axis.
enum class LineAlignment { View = 0, TransformZ = 1 };
ENGINE_ENUM(LineAlignment, "Engine.LineAlignment", "Engine", View, TransformZ)

enum class LineTextureMode {
    Stretch = 0,
    Tile = 1,
    DistributePerSegment = 2,
    RepeatPerSegment = 3,
    Static = 4
};
ENGINE_ENUM(LineTextureMode, "Engine.LineTextureMode", "Engine", Stretch, Tile, DistributePerSegment,
            RepeatPerSegment, Static)

class LineRenderer : public Renderer {
    ENGINE_TYPE(LineRenderer, Renderer, "Engine.LineRenderer", "Engine")

public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with zero positions or drops the tail; negative counts as 0.
    void set_positionCount(int value);
    // Throws ArgumentOutOfRangeException outside [0, positionCount).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    // Replaces the first min(count, positionCount) positions; the count stays.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return _positions; }

    float widthMultiplier() const { return _widthMultiplier; }
    void set_widthMultiplier(float value) { _widthMultiplier = value; }
    bool useWorldSpace() const { return _useWorldSpace; }
    void set_useWorldSpace(bool value) { _useWorldSpace = value; }
    LineAlignment alignment() const { return _alignment; }
    void set_alignment(LineAlignment value) { _alignment = value; }
    LineTextureMode textureMode() const { return _textureMode; }
    void set_textureMode(LineTextureMode value) { _textureMode = value; }

private:
    std::vector<Vector3> _positions;
    float _widthMultiplier = 1.0f;
    bool _useWorldSpace = true;
    LineAlignment _alignment = LineAlignment::View;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
};

}  // namespace Engine
