// A small reader for the XML of SVG art: reports each tag with its attributes and line, and the
// text between tags (style sheets). Enough for checking and measuring art; drawing is SDL_image's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SvgTag {
    std::string name;  // without a namespace prefix ("svg:rect" reads "rect")
    std::vector<std::pair<std::string, std::string>> attributes;
    int line = 1;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>

    // Attribute value by name (prefixes kept: "xlink:href"), or nullptr.
    const std::string* Find(std::string_view attribute) const;
};

struct SvgScanHandlers {
    std::function<void(const SvgTag&)> tag;
    // Character data (CDATA included) inside the innermost open element `parent`.
    std::function<void(std::string_view text, int line, const std::string& parent)> text;
};

// False with `error` ("line N: ...") when the markup is broken; handlers have seen everything before it.
bool ScanSvg(std::string_view text, const SvgScanHandlers& handlers, std::string& error);

// Declarations "name: value" of CSS text (a style attribute or a style sheet), with the offset of
// each name in `css`. Comments are skipped; selectors and braces are ignored.
std::vector<std::pair<std::string, std::string>> ParseCssDeclarations(std::string_view css,
                                                                       std::vector<size_t>* offsets = nullptr);

}  // namespace engine
