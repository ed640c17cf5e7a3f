/*
 * Turns a sprite, or a plain colour when there is none, into triangles over the element's
 * rectangle. PopulateMesh drives it: DrawRect picks the area, one of the Add helpers fills it, and
 * then the sprite supplies a texture at a scale rounded by RasterScaleFor. Radial fills are worked
 * out in a unit square and stretched to the rectangle afterwards. Texture rows count from the top
 * while y grows upwards, so v runs against y throughout.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

constexpr float EPSILON_DEGREES = 1e-3f;

// Wraps an angle into one turn; fmod keeps the sign of its input, so -45 stays -45 there and
// becomes 315 here.
float NormalizeDegrees(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vec2 SquareExit(Vec2 c, float degrees) {
    float rad = degrees * DEG2RAD;
    Vec2 d{std::cos(rad), std::sin(rad)};
    float t = 1e30f;
    // Of the sides the ray heads for, the nearer one is the exit. Skipping a nearly zero component
    // matters beyond the division: at 90 degrees the cosine comes out as a tiny negative number,
    // and from (0, 0.5) it would give t = 0 and end the ray at its own start instead of at (0, 1).
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? 1.0f : 0.0f) - c.x) / d.x);
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? 1.0f : 0.0f) - c.y) / d.y);
    t = std::max(t, 0.0f);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The part of the unit square swept from `start` through `sweep` degrees about `c`
// (direction +1 counter-clockwise, -1 clockwise), as a fan about `c`.
std::vector<Vec2> RadialSector(Vec2 c, float start, float sweep, float direction) {
    // The outline is the centre, the exit at the start angle, the square's corners passed on the
    // way, and the exit at the end angle. From (0.5, 0.5), starting at 270 and sweeping 90
    // clockwise, that is the centre, (0.5, 0), (0, 0) and (0, 0.5).
    std::vector<Vec2> points{c, SquareExit(c, start)};
    struct Corner {
        float offset;
        Vec2 p;
    };
    std::vector<Corner> corners;
    for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // A corner that is itself the centre has no direction from it.
        if ((k - c).SqrLength() < 1e-10f) continue;
        float angle = std::atan2(k.y - c.y, k.x - c.x) * RAD2DEG;
        float offset = NormalizeDegrees(direction * (angle - start));
        // Corners at either end of the sweep are left out because SquareExit already yields those
        // points.
        if (offset > EPSILON_DEGREES && offset < sweep - EPSILON_DEGREES) corners.push_back({offset, k});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& k : corners) points.push_back(k.p);
    points.push_back(SquareExit(c, start + direction * sweep));
    return points;
}

}  // namespace

float Image::RasterScaleFor(float needed) {
    // Written as a negation so that NaN is caught too.
    if (!(needed > 0) || !std::isfinite(needed)) return 1;
    // The small subtraction keeps rounding noise from lifting an exact step to the next one. A
    // need of 1.5 gives k = 3 and a scale of about 1.68; the clamp limits results to 1/64 through
    // 8.
    float k = std::ceil(std::log2(needed) * 4 - 1e-3f);
    return std::exp2(std::clamp(k, -24.0f, 12.0f) / 4);
}

bool Image::hasBorder() const {
    if (!_sprite) return false;
    Vec4 b = _sprite->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite) return;
    Vec2 size = _sprite->pixelSize();
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

float Image::preferredWidth() { return _sprite ? _sprite->pixelSize().x : -1; }
float Image::preferredHeight() { return _sprite ? _sprite->pixelSize().y : -1; }

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // The Sliced type ignores preserveAspect even when it has no border.
    if (!preserveAspect || !_sprite || type == Type::Sliced) return r;
    Vec2 px = _sprite->pixelSize();
    if (px.x <= 0 || px.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    Vec2 pivot = rt->pivot();
    float spriteRatio = px.x / px.y, rectRatio = r.width / r.height;
    // The wider shape keeps the full width, the other the full height, and the pivot shares out
    // the slack. A square sprite in a 200 by 100 rectangle becomes 100 wide, moved right by 50
    // with a pivot of 0.5.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::AddSimple(UIMesh& mesh, Rect r) const { mesh.AddQuad(r, 0, 0, 1, 1); }

void Image::AddSliced(UIMesh& mesh, Rect r) const {
    Vec4 b = _sprite->border();  // left, bottom, right, top in design pixels = canvas units
    Vec2 px = _sprite->pixelSize();
    float l = b.x, bt = b.y, rt = b.z, t = b.w;
    // Borders too large for the rectangle shrink in proportion: 20 and 40 in a width of 30 become
    // 10 and 20, leaving no middle column.
    if (l + rt > r.width && l + rt > 0) {
        float f = r.width / (l + rt);
        l *= f, rt *= f;
    }
    if (bt + t > r.height && bt + t > 0) {
        float f = r.height / (bt + t);
        bt *= f, t *= f;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    const float ys[4] = {r.y, r.y + bt, r.y + r.height - t, r.y + r.height};
    // Texture cuts use the unshrunk borders, so squeezed corners still show their whole art.
    const float us[4] = {0, px.x > 0 ? b.x / px.x : 0, px.x > 0 ? 1 - b.z / px.x : 1, 1};
    const float vs[4] = {1, px.y > 0 ? 1 - b.y / px.y : 1, px.y > 0 ? b.w / px.y : 0, 0};  // from the top row
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            mesh.AddQuad(cell, us[i], vs[j + 1], us[i + 1], vs[j]);
        }
}

void Image::AddFilled(UIMesh& mesh, Rect r) const {
    const float f = Clamp01(fillAmount);
    if (f <= 0) return;
    // Positions and texture coordinates are cut alike, so a partial fill reveals the picture
    // instead of squashing it.
    auto quad = [&](float x0, float y0, float x1, float y1) {  // in 0..1 of the rectangle
        mesh.AddQuad({r.x + x0 * r.width, r.y + y0 * r.height, (x1 - x0) * r.width, (y1 - y0) * r.height}, x0, 1 - y1,
                     x1, 1 - y0);
    };
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) quad(1 - f, 0, 1, 1);
            else quad(0, 0, f, 1);
            return;
        case FillMethod::Vertical:
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) quad(0, 1 - f, 1, 1);
            else quad(0, 0, 1, f);
            return;
        default:
            break;
    }
    if (f >= 1) {
        quad(0, 0, 1, 1);
        return;
    }
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // The centre of the sweep, the whole range, and where a fill starts (degrees, counter-clockwise
    // from the right): a corner or an edge's middle sweeps across the square from one of its sides.
    Vec2 centre;
    float range, start;
    // Keeps the table lookups below in range, as fillOrigin is a public int.
    const int origin = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial90) {
        static const Vec2 CENTRES[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float INWARD[4] = {45, 315, 225, 135};
        centre = CENTRES[origin], range = 90;
        // The range is centred on the inward direction, so the start lies half a range before it.
        // Bottom left, clockwise: 45 + 45 = 90, sweeping down to 0.
        start = INWARD[origin] - direction * 45;
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vec2 CENTRES[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float INWARD[4] = {90, 0, 270, 180};
        centre = CENTRES[origin], range = 180;
        start = INWARD[origin] - direction * 90;
    } else {
        static const float STARTS[4] = {270, 0, 90, 180};
        centre = {0.5f, 0.5f}, range = 360;
        start = STARTS[origin];
    }
    std::vector<Vec2> points = RadialSector(centre, start, f * range, direction);
    // Stretching after the sweep makes the 45 degree ray from a corner hit the opposite corner in
    // a rectangle of any shape.
    for (Vec2& p : points) p = {r.x + p.x * r.width, r.y + p.y * r.height};
    mesh.AddFan(points, r, 0, 0, 1, 1);
}

void Image::PopulateMesh(UIMesh& mesh, const UIMeshContext& context) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = DrawRect();
    if (r.width == 0 || r.height == 0) return;
    const bool sliced = type == Type::Sliced && hasBorder();
    if (type == Type::Filled) AddFilled(mesh, r);
    else if (sliced) AddSliced(mesh, r);
    else AddSimple(mesh, r);
    // Without a sprite the mesh keeps its triangles and gets no texture here.
    if (mesh.empty() || !_sprite) return;

    Vec2 px = _sprite->pixelSize();
    float needed = context.deviceScale;  // sliced: one canvas unit per design pixel
    if (!sliced && px.x > 0 && px.y > 0)
        needed *= std::max(std::fabs(r.width) / px.x, std::fabs(r.height) / px.y);
    mesh.texture = _sprite->TextureForScale(RasterScaleFor(needed), context.maxTextureSize, context.rasters);
    if (!mesh.texture) mesh.Clear();  // a sprite that cannot draw draws nothing (logged by the sprite)
}

}  // namespace engine
