// Small value types shared by every engine module: vectors, quaternions, colours, matrices, rects.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// x - floor(x / length) * length, limited to 0..length (the remainder that never goes negative).
inline float Repeat(float x, float length) {
    // Flooring makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding that lands just outside the range, so the result can equal length. length
    // must not be zero.
    return std::clamp(x - std::floor(x / length) * length, 0.0f, length);
}

// Signed shortest difference from `from` to `to`, in degrees (-180..180).
inline float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20. A
    // half turn in either direction comes out as +180.
    float d = Repeat(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Equality with the tolerance used for float comparisons across the engine:
// the larger of 1e-6 times the larger magnitude and eight times the smallest positive float.
inline bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 around 1000. Near zero it is tiny, so 0 and
    // 1e-6 are not approximately equal. The second term keeps it above zero; without it the strict
    // comparison would say that 0 differs from 0.
    float tol = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                         std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tol;
}

// Rounds halves to the even neighbour.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison per component; use Approximately() on the components where rounding
    // matters.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are merely compared; compare it with the squared limit.
    float SqrLength() const { return x * x + y * y; }
    // A vector too short to have a usable direction gives zero instead of a division by almost
    // nothing.
    Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Signed: Cross({1, 0}, {0, 1}) is 1, and swapping the arguments gives -1. Its size is twice
    // the area of the triangle the two vectors span.
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0. The way back
    // drops z and has to be asked for with XY().
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec3{}; }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: x cross y gives +z, y cross x gives -z. Parallel vectors give zero.
    static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        // The engine:: prefix is needed because the member Lerp hides the free function. Alpha is
        // blended like the other channels.
        return {engine::Lerp(x.r, y.r, t), engine::Lerp(x.g, y.g, t), engine::Lerp(x.b, y.b, t), engine::Lerp(x.a, y.a, t)};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Unit quaternion. Euler angles follow the usual game-engine convention: z first, then x, then y,
// in degrees, each reported in 0..360.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        // The axis may have any length except zero, which would leave a quaternion that is not of
        // unit length.
        Vec3 n = axis.Normalized();
        // Half the angle, because a quaternion acts on a vector from both sides. 90 degrees about
        // z gives (0, 0, 0.7071, 0.7071).
        float h = degrees * DEG2RAD * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quat Euler(Vec3 deg) {
        // q = qy * qx * qz
        Quat qx = AngleAxis(deg.x, {1, 0, 0});
        Quat qy = AngleAxis(deg.y, {0, 1, 0});
        Quat qz = AngleAxis(deg.z, {0, 0, 1});
        // The rightmost factor acts first, hence z, x, y. Reordering the factors changes the
        // rotation, and EulerAngles() relies on this order.
        return qy * qx * qz;
    }
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

    Quat operator*(const Quat& q) const {
        // a * b rotates by b first, then by a. The result is not renormalised, so long chains of
        // products drift from unit length and need Normalized() now and then.
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(Vec3 v) const {
        // Gives q * v * inverse(q) with two cross products; correct for unit quaternions only. For
        // 90 degrees about z and v = (1, 0, 0): t = (0, 1.4142, 0), t * w = (0, 1, 0), the last
        // cross product is (-1, 0, 0), and the sum is (0, 1, 0).
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    Quat Inverse() const {
        // Dividing by the squared length makes this a true inverse for quaternions of other
        // lengths too. A zero quaternion yields the identity.
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return {};
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quat Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n <= 1e-12f) return {};
        return {x / n, y / n, z / n, w / n};
    }
    static float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Euler angles in degrees, each in 0..360.
    Vec3 EulerAngles() const {
        // Rotation matrix elements of q = qy*qx*qz.
        float m12 = 2 * (y * z - w * x);   // row 1 col 2
        // This element is minus the sine of the x angle. Rounding can push it slightly past 1,
        // where asin would return NaN.
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        float ex, ey, ez;
        // The limit lies at about 89.7 degrees. Below it the cosine of x is positive and scales
        // both arguments of each atan2 alike, so it cancels out. x comes back within a quarter
        // turn of zero, so Euler(100, 0, 0) reads as (80, 180, 180): the same rotation in other
        // numbers.
        if (std::fabs(sx) < 0.99999f) {
            ex = std::asin(sx);
            float m02 = 2 * (x * z + w * y);
            float m22 = 1 - 2 * (x * x + y * y);
            float m10 = 2 * (x * y + w * z);
            float m11 = 1 - 2 * (x * x + z * z);
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            // Gimbal lock: put everything into y.
            ex = sx > 0 ? PI / 2 : -PI / 2;
            float m01 = 2 * (x * y - w * z);
            float m00 = 1 - 2 * (y * y + z * z);
            // With x at a quarter turn, y and z turn about the same axis and only their difference
            // (x up) or sum (x down) can be recovered. Euler(90, 30, 10) reads back as (90, 20,
            // 0).
            ey = std::atan2(m01 * (sx > 0 ? 1.0f : -1.0f), m00);
            ez = 0;
        }
        auto norm = [](float rad) {
            float d = Repeat(rad * RAD2DEG, 360.0f);
            // A tiny negative angle wraps to just under 360; reporting it as 0 keeps an unrotated
            // object from reading as almost a full turn.
            if (d >= 360.0f - 1e-4f) d = 0.0f;
            return d;
        };
        return {norm(ex), norm(ey), norm(ez)};
    }
};

// Column-major 4x4 matrix; m[col][row].
struct Mat4 {
    // Columns 0 to 2 hold the transformed axes and column 3 the translation; the default is the
    // identity.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    float& At(int row, int col) { return m[col][row]; }
    float At(int row, int col) const { return m[col][row]; }

    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s) {
        Mat4 out;
        // Scales first, then rotates, then moves; r must be of unit length. With t = (5, 0, 0), 90
        // degrees about z and scale 2, the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then
        // (5, 2, 0).
        float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
        float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
        float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
        // The scale multiplies whole columns, which is what makes it act before the rotation.
        out.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
        out.m[0][1] = (2 * (xy + wz)) * s.x;
        out.m[0][2] = (2 * (xz - wy)) * s.x;
        out.m[0][3] = 0;
        out.m[1][0] = (2 * (xy - wz)) * s.y;
        out.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
        out.m[1][2] = (2 * (yz + wx)) * s.y;
        out.m[1][3] = 0;
        out.m[2][0] = (2 * (xz + wy)) * s.z;
        out.m[2][1] = (2 * (yz - wx)) * s.z;
        out.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
        out.m[2][3] = 0;
        out.m[3][0] = t.x;
        out.m[3][1] = t.y;
        out.m[3][2] = t.z;
        out.m[3][3] = 1;
        return out;
    }
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                // Row rr of this matrix times column c of o, so the product applies o first and
                // this matrix second.
                for (int k = 0; k < 4; ++k) s += m[k][rr] * o.m[c][k];
                r.m[c][rr] = s;
            }
        return r;
    }
    Vec3 MultiplyPoint(Vec3 p) const {
        float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
        float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
        float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
        float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
        // Only a projective matrix gets here, since TRS() results have w = 1. With w = 0 the point
        // is returned undivided.
        if (w != 0 && w != 1) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    Vec3 MultiplyVector(Vec3 v) const {
        // Column 3 is left out, so directions are not moved. Scale still applies, so a unit vector
        // may come back with another length.
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    // General inverse (cofactor expansion); returns identity when singular.
    Mat4 Inverse() const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: minimum corner
    constexpr bool operator==(const Rect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    // All four edges count as inside, so a point on the border shared by two touching rects is in
    // both. A zero-sized rect contains just its corner, and one with a negative width or height
    // contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace engine
