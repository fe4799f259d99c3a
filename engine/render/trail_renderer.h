#pragma once
// TrailRenderer: the recent path of its object as data: each frame, after the updates, the object's
// position is appended with its time, and points older than `time` seconds are dropped. Clear
// forgets every point (a pooled object reused elsewhere starts a fresh trail).
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/script_behaviour.h"

namespace Engine {

class TrailRenderer : public ScriptBehaviour {
    ENGINE_TYPE(TrailRenderer, ScriptBehaviour, "Engine.TrailRenderer", "Engine")

public:
    float time() const { return _time; }
    void set_time(float value) { _time = value; }
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const { return _points.at(static_cast<std::size_t>(index)).position; }
    void Clear() { _points.clear(); }

    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float time = 0.0f;
    };
    float _time = 5.0f;
    std::vector<Point> _points;
};

}  // namespace Engine
