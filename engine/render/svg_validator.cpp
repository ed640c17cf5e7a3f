/*
 * Scans SVG markup once and turns each construct the rasteriser would not draw as written into a
 * finding with a line and a reason. Tags are checked first by element name, then attribute by
 * attribute; style attributes and style sheets are split into declarations that end in the same
 * property check. Gradients leave their resolved units in a map by id, so later gradients that
 * refer to them can inherit. Scan errors join the same list, which is sorted by line before it is
 * returned.
 */
#include "engine/render/svg_validator.hpp"

#include "engine/platform/atomic_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/render/svg_scanner.hpp"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: passing a negative char to the <cctype> functions is undefined, and
    // non-ASCII bytes can be negative.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

bool IsColourProperty(std::string_view name) {
    return name == "fill" || name == "stroke" || name == "stop-color" || name == "color" || name == "flood-color" ||
           name == "lighting-color";
}

// Why a colour value is not drawn as written, or empty when it is.
std::string ColourProblem(std::string_view property, std::string_view rawValue) {
    std::string v = Lower(Trimmed(rawValue));
    // Runs before the property test, so these functions are reported in the value of any property.
    // The opening bracket is part of the match, so "rgb(" passes and the message reads "rgba()
    // colour".
    for (const char* fn : {"rgba(", "hsla(", "hsl("})
        if (v.find(fn) != std::string::npos) return std::string(fn) + ") colour";
    // The remaining checks fit ordinary words and ids too, so they apply only where a colour is
    // expected; id="transparent" is fine.
    if (!IsColourProperty(property)) return {};
    if (v == "transparent") return "'transparent' colour";
    // Sizes 5 and 9 are '#' with four or eight digits: "#ff000080" is reported, while "#ff0000",
    // with size 7, is not.
    if (v.size() == 5 || v.size() == 9) {
        bool hex = v[0] == '#' && std::all_of(v.begin() + 1, v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (hex) return "colour with alpha digits '" + v + "' (the alpha is ignored)";
    }
    return {};
}

// A reference to a clip path, mask or filter, if `property` is one and is not "none".
std::optional<SvgFeature> ReferenceFeature(std::string_view property, std::string_view value) {
    std::optional<SvgFeature> f;
    if (property == "clip-path") f = SvgFeature::ClipPath;
    else if (property == "mask") f = SvgFeature::Mask;
    else if (property == "filter") f = SvgFeature::Filter;
    // "none" switches the effect off, so there is nothing left undrawn to report.
    if (f && Lower(Trimmed(value)) == "none") f.reset();
    return f;
}

// A gradient coordinate given as a plain non-zero number (no %), which the rasteriser reads as
// user-space pixels even in bounding-box units.
bool IsPlainNonZeroNumber(std::string_view raw) {
    // "0.5" counts as plain; "50%", "10px", "0" and an empty value do not. The trimmed copy also
    // gives strtod the terminated string it needs.
    std::string v = Trimmed(raw);
    if (v.empty() || v.back() == '%') return false;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // strtod leaves end at the start when it finds no number.
    if (end == v.c_str()) return false;
    std::string rest = Trimmed(end);
    if (!rest.empty()) return false;  // a unit such as px: user space by definition
    return d != 0.0;
}

class Validator {
public:
    std::vector<SvgFinding> Run(std::string_view text) {
        bool sawSvg = false;
        SvgScanHandlers h;
        h.tag = [&](const SvgTag& tag) {
            if (tag.name == "svg") sawSvg = true;
            OnTag(tag);
        };
        h.text = [this](std::string_view t, int line, const std::string& parent) {
            // The parent name arrives with its prefix, unlike tag.name, so "svg:style" has to be
            // accepted here as well.
            if (parent == "style" || parent.ends_with(":style")) OnStyleSheet(t, line);
        };
        std::string error;
        // Findings made before a scan error are kept. The missing <svg> is reported only after a
        // complete scan, so a broken file does not get both messages.
        if (!ScanSvg(text, h, error)) Add(SvgFeature::Malformed, LineOf(error), error);
        else if (!sawSvg) Add(SvgFeature::Malformed, 1, "no <svg> element");
        // Stable, so findings on one line stay in the order they were made, an element ahead of
        // its attributes.
        std::stable_sort(_findings.begin(), _findings.end(),
                         [](const SvgFinding& a, const SvgFinding& b) { return a.line < b.line; });
        // A member is not moved out implicitly, so without std::move the list would be copied. It
        // leaves this object spent: use a new Validator for each text.
        return std::move(_findings);
    }

private:
    static int LineOf(const std::string& error) {
        if (error.starts_with("line ")) return std::atoi(error.c_str() + 5);
        return 1;
    }

    void Add(SvgFeature f, int line, std::string detail) { _findings.push_back({f, line, std::move(detail)}); }

    void OnTag(const SvgTag& tag) {
        // Skipping closing tags reports each element once; a self-closing tag has closing false
        // and is still checked.
        if (tag.closing) return;
        const std::string& n = tag.name;
        std::string where = "<" + n + Describe(tag) + ">";
        if (n == "text" || n == "tspan" || n == "textPath") Add(SvgFeature::Text, tag.line, where + " is not drawn; draw glyphs as paths");
        else if (n == "clipPath") Add(SvgFeature::ClipPath, tag.line, where + " is not drawn");
        else if (n == "mask") Add(SvgFeature::Mask, tag.line, where + " is not drawn");
        else if (n == "pattern") Add(SvgFeature::Pattern, tag.line, where + " is not drawn");
        else if (n == "filter") Add(SvgFeature::Filter, tag.line, where + " is not drawn");
        else if (n == "use") Add(SvgFeature::Use, tag.line, where + " is not drawn; copy the shapes instead");
        else if (n == "image") Add(SvgFeature::Image, tag.line, where + " is not drawn");
        if (n == "linearGradient" || n == "radialGradient") CheckGradient(tag, where);

        for (auto& [name, value] : tag.attributes) {
            if (name == "style") {
                // Declarations in a style attribute all take the line where the tag starts, even
                // if the value spans several lines.
                CheckDeclarations(value, tag.line, where, nullptr);
                continue;
            }
            CheckProperty(name, value, tag.line, where + " attribute " + name);
        }
    }

    static std::string Describe(const SvgTag& tag) {
        if (const std::string* id = tag.Find("id")) return " id=\"" + *id + "\"";
        return {};
    }

    void CheckProperty(const std::string& name, const std::string& value, int line, const std::string& where) {
        if (auto f = ReferenceFeature(name, value)) Add(*f, line, where + "=\"" + value + "\" is not applied");
        std::string colour = ColourProblem(name, value);
        if (!colour.empty()) Add(SvgFeature::Colour, line, where + ": " + colour + " is not drawn as written");
    }

    // whole serves only as a switch: when it is not null, line is the first line of css and each
    // declaration gets its own line.
    void CheckDeclarations(std::string_view css, int line, const std::string& where, std::string_view* whole) {
        std::vector<size_t> offsets;
        auto decls = ParseCssDeclarations(css, &offsets);
        for (size_t i = 0; i < decls.size(); ++i) {
            int at = line;
            if (whole) at += static_cast<int>(std::count(css.begin(), css.begin() + static_cast<long>(offsets[i]), '\n'));
            CheckProperty(decls[i].first, decls[i].second, at, where + " style " + decls[i].first);
        }
    }

    void OnStyleSheet(std::string_view css, int line) { CheckDeclarations(css, line, "<style>", &css); }

    // Units come from the gradient's own gradientUnits, else from an already recorded gradient it
    // refers to, else they are bounding-box units.
    void CheckGradient(const SvgTag& tag, const std::string& where) {
        bool userSpace = false;
        if (const std::string* units = tag.Find("gradientUnits")) {
            userSpace = Trimmed(*units) == "userSpaceOnUse";
        } else {
            const std::string* href = tag.Find("href");
            if (!href) href = tag.Find("xlink:href");
            if (href && href->starts_with("#")) {
                auto it = _gradientUserSpace.find(href->substr(1));
                if (it != _gradientUserSpace.end()) userSpace = it->second;
            }
        }
        // Stored before the early return, so user-space gradients are recorded too. Since the
        // resolved value is stored, inheritance carries through chains: if b takes its units from
        // a, a later c that refers to b gets them as well.
        if (const std::string* id = tag.Find("id")) _gradientUserSpace[*id] = userSpace;
        if (userSpace) return;
        std::string plain;
        for (const char* attr : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy", "fr"}) {
            const std::string* v = tag.Find(attr);
            // Collects all offending coordinates into one finding for the gradient, for example
            // x1="10", y2="5".
            if (v && IsPlainNonZeroNumber(*v)) plain += (plain.empty() ? "" : ", ") + std::string(attr) + "=\"" + *v + "\"";
        }
        if (!plain.empty())
            Add(SvgFeature::BoundingBoxGradient, tag.line,
                where + " has bounding-box coordinates as plain numbers (" + plain +
                    "); use percentages or gradientUnits=\"userSpaceOnUse\"");
    }

    std::vector<SvgFinding> _findings;
    std::map<std::string, bool> _gradientUserSpace;
};

}  // namespace

const char* SvgFeatureName(SvgFeature feature) {
    // There is no default case, so compilers that check switches over enums can warn when a new
    // feature has no name here.
    switch (feature) {
        case SvgFeature::Malformed: return "malformed";
        case SvgFeature::Text: return "text";
        case SvgFeature::ClipPath: return "clipPath";
        case SvgFeature::Mask: return "mask";
        case SvgFeature::Pattern: return "pattern";
        case SvgFeature::Filter: return "filter";
        case SvgFeature::Use: return "use";
        case SvgFeature::Image: return "image";
        case SvgFeature::Colour: return "colour";
        case SvgFeature::BoundingBoxGradient: return "bounding-box gradient";
    }
    return "?";
}

std::string SvgFinding::ToString() const {
    return "line " + std::to_string(line) + ": " + SvgFeatureName(feature) + ": " + detail;
}

std::vector<SvgFinding> ValidateSvg(std::string_view text) { return Validator().Run(text); }

// True means the file was read, even if there are findings. On success findings is replaced, not
// appended to; on failure it is left as it was.
bool ValidateSvgFile(const std::string& path, std::vector<SvgFinding>& findings, std::string& error) {
    std::string text;
    switch (ReadWholeFile(path, text, error)) {
        case ReadFileResult::Ok: findings = ValidateSvg(text); return true;
        case ReadFileResult::Missing: error = "cannot open " + path; return false;
        case ReadFileResult::Failed: break;
    }
    // A message already set by the read is kept, and this general one only fills the gap.
    if (error.empty()) error = "cannot read " + path;
    return false;
}

}  // namespace engine
