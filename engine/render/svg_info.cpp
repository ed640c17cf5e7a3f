/*
 * Measures an SVG for use as a sprite by scanning its markup and reading the attributes of the
 * first opening svg tag. The tag handler fills in the size, pivot and border, and notes a bad
 * value in a local string, because it has no return value to stop the scan with. That note becomes
 * the error only after the scan has succeeded and a root was found, so broken markup is reported
 * first.
 */
#include "engine/render/svg_info.hpp"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/render/svg_scanner.hpp"

namespace engine {

namespace {

// A length in pixels at 96 dpi; 0 for percentages, unknown units or garbage.
float LengthInPixels(const std::string& raw) {
    const char* s = raw.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // Rejects text without a leading number, and zero, negative or NaN values.
    if (end == s || !(v > 0)) return 0;
    std::string unit(end);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    // Stays 0 for a unit not listed below, so "50%" gives 0 while "12pt" gives 12 * 96 / 72 = 16.
    double scale = 0;
    if (unit.empty() || unit == "px") scale = 1;
    else if (unit == "pt") scale = 96.0 / 72.0;
    else if (unit == "pc") scale = 16;
    else if (unit == "in") scale = 96;
    else if (unit == "cm") scale = 96 / 2.54;
    else if (unit == "mm") scale = 96 / 25.4;
    return static_cast<float>(v * scale);
}

bool ReadNumbers(const std::string& text, size_t count, std::vector<float>& out) {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = ' ';
    std::istringstream in(t);
    out.clear();
    float v;
    while (in >> v) out.push_back(v);
    // Reading stops at the end or at the first non-number, so "0 0 24 24" passes for four and "0 0
    // 24 x" does not.
    return in.eof() && out.size() == count;
}

}  // namespace

bool ReadSvgInfo(std::string_view text, SvgInfo& info, std::string& error) {
    info = {};
    bool found = false;
    std::string problem;
    SvgScanHandlers h;
    h.tag = [&](const SvgTag& tag) {
        // Later svg elements, such as nested ones, must not overwrite the root's values.
        if (found || tag.closing || tag.name != "svg") return;
        found = true;
        const std::string* w = tag.Find("width");
        const std::string* hgt = tag.Find("height");
        float fw = w ? LengthInPixels(*w) : 0;
        float fh = hgt ? LengthInPixels(*hgt) : 0;
        std::vector<float> vb;
        const std::string* viewBox = tag.Find("viewBox");
        // The order matters: vb[2] and vb[3] exist only once ReadNumbers has confirmed four
        // values.
        bool haveBox = viewBox && ReadNumbers(*viewBox, 4, vb) && vb[2] > 0 && vb[3] > 0;
        // With viewBox "0 0 24 12" and only width 48, the height becomes 48 * 12 / 24 = 24. With
        // no usable size both stay 0, which is not an error.
        if (fw > 0 && fh > 0) {
            info.width = fw;
            info.height = fh;
        } else if (haveBox) {
            // One given side keeps the box's aspect; none uses the box itself.
            if (fw > 0) info.width = fw, info.height = fw * vb[3] / vb[2];
            else if (fh > 0) info.height = fh, info.width = fh * vb[2] / vb[3];
            else info.width = vb[2], info.height = vb[3];
        }
        // Tested after the size is derived, since a width of 100 with a 1 x 100 box gives a height
        // of 10000.
        if (!(info.width <= MAX_SPRITE_SIDE && info.height <= MAX_SPRITE_SIDE)) {
            char size[64];
            std::snprintf(size, sizeof size, "%g x %g px", static_cast<double>(info.width), static_cast<double>(info.height));
            problem = std::string(size) + " is larger than the " + std::to_string(static_cast<int>(MAX_SPRITE_SIDE)) +
                      " px a side a sprite may have";
            info.width = info.height = 0;
            return;
        }
        std::vector<float> n;
        if (const std::string* p = tag.Find("data-pivot")) {
            if (ReadNumbers(*p, 2, n)) info.pivot = Vec2{n[0], n[1]};
            else problem = "data-pivot=\"" + *p + "\" is not two numbers";
        }
        if (const std::string* b = tag.Find("data-border")) {
            if (ReadNumbers(*b, 4, n) && n[0] >= 0 && n[1] >= 0 && n[2] >= 0 && n[3] >= 0)
                info.border = Vec4{n[0], n[1], n[2], n[3]};
            else problem = "data-border=\"" + *b + "\" is not four numbers of at least 0 (left bottom right top)";
        }
    };
    if (!ScanSvg(text, h, error)) return false;
    if (!found) {
        error = "no <svg> element";
        return false;
    }
    if (!problem.empty()) {
        error = problem;
        return false;
    }
    return true;
}

}  // namespace engine
