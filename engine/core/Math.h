// Small value types of the engine: vectors, quaternions, colours and rectangles.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

// A point or direction in the plane.
struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    // Length of the vector.
    float length() const { return std::sqrt(x * x + y * y); }
};

// A point, direction, Euler triple or scale in space.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    // Component-wise product.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Dot product.
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross product.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Straight-line interpolation, t not clamped.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Euclidean distance.
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Length of the vector.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // The x and y components.
    constexpr Vec2 xy() const { return {x, y}; }
};

// A rotation. Euler angles are in degrees, applied z first, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    friend constexpr bool operator==(Quat a, Quat b) = default;
    // The identity rotation.
    static constexpr Quat identity() { return {}; }
    // Rotation from Euler angles in degrees.
    static Quat euler(Vec3 degrees);
    // Rotation of `degrees` about a unit axis.
    static Quat angleAxis(float degrees, Vec3 axis);
    // Euler angles in degrees, each normalised to [0, 360).
    Vec3 eulerAngles() const;
    // Composition: rotate by b, then by a.
    friend Quat operator*(Quat a, Quat b);
    // Rotate a vector.
    friend Vec3 operator*(Quat q, Vec3 v);
    // The inverse rotation (the conjugate of a unit quaternion).
    Quat inverse() const { return {-x, -y, -z, w}; }
    // Spherical interpolation the shortest way.
    static Quat slerp(Quat a, Quat b, float t);
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);
    // Unit-length copy.
    Quat normalized() const;
};

// An RGBA colour with float channels, normally 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color p, Color q) = default;
    // Colour from 0..255 channels.
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Channel-wise interpolation, t not clamped.
    static constexpr Color lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    // Sum of squared channel differences, the measure colour equality tests use.
    static constexpr float sqrDistance(Color p, Color q) {
        return (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b) +
               (p.a - q.a) * (p.a - q.a);
    }
    // Same colour with another alpha.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(Rect a, Rect b) = default;
    // Whether the point lies inside or on the border.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

// Clamp to [lo, hi].
constexpr float clampf(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Interpolation, t not clamped.
constexpr float lerpf(float a, float b, float t) {
    return a + (b - a) * t;
}
// An angle in degrees normalised to [0, 360).
float normalizeDegrees(float degrees);
// The signed smallest difference b - a in degrees, in (-180, 180].
float deltaAngle(float a, float b);

} // namespace engine
