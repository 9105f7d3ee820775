/*
 * Builds and applies 4x4 transforms stored column by column, with element (row, c) at index c * 4
 * + row. An object's world matrix is composed from its local position, rotation and scale and
 * those of its ancestors.
 */
#include "engine/render/Matrix.h"

#include "engine/core/GameObject.h"

namespace engine {

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling before rotating keeps the scale along the object's own axes.
    const Vec3 ax = rotation * Vec3{scale.x, 0, 0};
    const Vec3 ay = rotation * Vec3{0, scale.y, 0};
    const Vec3 az = rotation * Vec3{0, 0, scale.z};
    Mat4 r;
    // Each group of four is a column, so the translation lands in elements 12 to 14.
    r.m = {ax.x, ax.y, ax.z, 0, ay.x,       ay.y,       ay.z,       0,
           az.x, az.y, az.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 worldMatrix(const Transform& t) {
    const Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* parent = t.parent();
    // The local matrix stands on the right and so applies first; the recursion ends at the root.
    return parent ? worldMatrix(*parent) * local : local;
}

} // namespace engine
