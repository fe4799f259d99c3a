/*
 * Normalises the direction both in the constructor and in the setter, which lets GetPoint treat
 * its argument as a true length: origin (1, 0, 0) with direction (0, 0, 5) gives (1, 0, 2) at
 * distance 2.
 */
#pragma once
// Half line from origin along a unit direction.
#include <string>

#include "engine/core/math/vector3.h"

namespace Engine {

struct Ray {
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.normalized()) {}

    Vector3 origin() const { return _origin; }
    void set_origin(Vector3 v) { _origin = v; }
    Vector3 direction() const { return _direction; }
    void set_direction(Vector3 v) { _direction = v.normalized(); }

    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

    std::string ToString() const {
        return "Origin: " + _origin.ToString() + ", Dir: " + _direction.ToString();
    }

private:
    Vector3 _origin;
    Vector3 _direction;
};

}  // namespace Engine
