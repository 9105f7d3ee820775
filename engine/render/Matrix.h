// Affine 4x4 matrices for world placement of drawn things.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A column-major 4x4 matrix (m[column * 4 + row]) used as an affine transform.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    friend bool operator==(const Mat4&, const Mat4&) = default;

    // The identity transform.
    static Mat4 identity() { return {}; }
    // Translation, then rotation, then scale applied to a point (p' = T * R * S * p).
    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
    // Composition: apply b, then a.
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    // A point under the transform.
    Vec3 transformPoint(Vec3 p) const;
    // A direction under the transform (no translation).
    Vec3 transformVector(Vec3 v) const;
    // The translation part.
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

// The local-to-world matrix of a transform (the product of the chain up to its root).
Mat4 worldMatrix(const Transform& t);

} // namespace engine
