// Where test pictures for a look by eye are saved ($ROOMLOCK_PICTURE_DIR when set, else the test's
// temporary folder; BootedScene::Picture draws the booted scene's next frame into it), and the
// measures the picture tests check them by, so that a broken frame fails a test and is not only
// saved: how many colours a region holds, its brightness, the share of its pixels of a kind, and the
// share that changed between two pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace scene_test {

inline std::filesystem::path PictureDir() {
    const char* dir = std::getenv("ROOMLOCK_PICTURE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

// A rectangle of a picture in fractions of its size, measured from the top-left corner, as one
// looks at the saved file.
struct Region {
    float left = 0, top = 0, right = 1, bottom = 1;
};
constexpr Region WHOLE{};

// Calls visit(pixel) for every `step`-th pixel of `region` in both directions.
template <class Visit>
void ForEachPixel(const engine::Texture& picture, Region region, int step, Visit visit) {
    const int w = picture.width(), h = picture.height();
    const int x0 = std::clamp(static_cast<int>(region.left * w), 0, w), x1 = std::clamp(static_cast<int>(region.right * w), 0, w);
    const int t0 = std::clamp(static_cast<int>(region.top * h), 0, h), t1 = std::clamp(static_cast<int>(region.bottom * h), 0, h);
    for (int t = t0; t < t1; t += step)
        for (int x = x0; x < x1; x += step) visit(picture.GetPixel32(x, h - 1 - t));  // texture rows count from the bottom
}

// The share (0..1) of the region's pixels for which matches(pixel) holds.
template <class Matches>
double Share(const engine::Texture& picture, Region region, Matches matches, int step = 2) {
    int hits = 0, count = 0;
    ForEachPixel(picture, region, step, [&](engine::Color32 c) {
        hits += matches(c) ? 1 : 0;
        ++count;
    });
    return count ? static_cast<double>(hits) / count : 0.0;
}

// The mean brightness (0..255) of the region.
inline double Brightness(const engine::Texture& picture, Region region) {
    double sum = 0;
    int count = 0;
    ForEachPixel(picture, region, 3, [&](engine::Color32 c) {
        sum += (c.r + c.g + c.b) / 3.0;
        ++count;
    });
    return count ? sum / count : 0.0;
}

// How many colours the region holds, each channel cut to 16 levels: a blank or flat fill has one or
// two, a drawn picture dozens.
inline int ColourCount(const engine::Texture& picture, Region region) {
    std::set<int> seen;
    ForEachPixel(picture, region, 2, [&](engine::Color32 c) { seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)); });
    return static_cast<int>(seen.size());
}

// The share (0..1) of the region's pixels that differ between two pictures of one size by more than
// `tolerance` in some channel.
inline double ChangedShare(const engine::Texture& a, const engine::Texture& b, Region region, int tolerance = 16) {
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    int changed = 0, count = 0;
    const int w = a.width(), h = a.height();
    const int x0 = static_cast<int>(region.left * w), x1 = static_cast<int>(region.right * w);
    const int t0 = static_cast<int>(region.top * h), t1 = static_cast<int>(region.bottom * h);
    for (int t = t0; t < t1; t += 2)
        for (int x = x0; x < x1; x += 2) {
            const engine::Color32 p = a.GetPixel32(x, h - 1 - t), q = b.GetPixel32(x, h - 1 - t);
            changed += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
            ++count;
        }
    return count ? static_cast<double>(changed) / count : 0.0;
}

// The region a square of `radius` pixels around a screen point covers (screen points count from the
// bottom left, as input and the camera give them).
inline Region AroundScreenPoint(const engine::Texture& picture, engine::Vec2 screen, float radius) {
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    return {(screen.x - radius) / w, (h - screen.y - radius) / h, (screen.x + radius) / w, (h - screen.y + radius) / h};
}

// The region an interface rectangle covers on the screen (false, with an empty region, when it is on
// no canvas).
inline bool RegionOf(const engine::RectTransform& rt, const engine::Texture& picture, Region& region) {
    const engine::Rect r = rt.rect();
    engine::Vec2 lo, hi;
    if (!engine::LocalPointToScreenPoint(rt, r.Min(), lo) || !engine::LocalPointToScreenPoint(rt, r.Max(), hi)) {
        region = {0, 0, 0, 0};
        return false;
    }
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    region = {std::min(lo.x, hi.x) / w, (h - std::max(lo.y, hi.y)) / h, std::max(lo.x, hi.x) / w, (h - std::min(lo.y, hi.y)) / h};
    return true;
}

// The warm gold and orange of the hint rings and the interface's brass, on any background.
inline bool Warm(engine::Color32 c) { return c.r > 200 && c.g > 110 && c.b < 140; }

}  // namespace scene_test
