/*
 * Quaternion arithmetic, conversion between quaternions and Euler degrees, and wrapping of angles
 * into one turn. euler and eulerAngles must keep the same qy * qx * qz order, or a round trip
 * gives another rotation. Rotating a vector relies on a unit quaternion, while eulerAngles
 * normalises its own input first.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::euler(Vec3 d) {
    // q = qy * qx * qz, so z applies first.
    float hx = d.x * kDegToRad * 0.5f, hy = d.y * kDegToRad * 0.5f, hz = d.z * kDegToRad * 0.5f;
    Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Equals q * v * inverse(q) for a unit q, worked out with two cross products; any other length
// distorts the result.
Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = 2.0f * Vec3::cross(u, v);
    return v + q.w * t + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Vec3 Quat::eulerAngles() const {
    // Inverse of qy * qx * qz: rotation matrix elements of the unit quaternion.
    Quat q = normalized();
    float m21 = 2 * (q.y * q.z - q.w * q.x); // -sin(x)
    // Rounding can carry the value just past 1, where asin gives NaN.
    float sx = clampf(-m21, -1, 1);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.9999f) {
        ex = std::asin(sx);
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: fold z into y.
        ex = sx > 0 ? kPi / 2 : -kPi / 2;
        // Only y - z (y + z when x is -90) is still determined: Euler (90, 50, 20) comes back as
        // (90, 30, 0), the same rotation.
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    return {normalizeDegrees(ex * kRadToDeg), normalizeDegrees(ey * kRadToDeg),
            normalizeDegrees(ez * kRadToDeg)};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b takes the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(th) nears zero here, so the division below would lose precision.
    if (d > 0.9995f) {
        Quat r{lerpf(a.x, b.x, t), lerpf(a.y, b.y, t), lerpf(a.z, b.z, t), lerpf(a.w, b.w, t)};
        return r.normalized();
    }
    float th = std::acos(clampf(d, -1, 1));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

float Quat::angle(Quat a, Quat b) {
    // atan2 of the relative rotation stays precise for tiny angles, where acos does not.
    Quat r = a.inverse() * b;
    float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(v, std::fabs(r.w)) * kRadToDeg;
}

float normalizeDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float deltaAngle(float a, float b) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float d = normalizeDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

} // namespace engine
