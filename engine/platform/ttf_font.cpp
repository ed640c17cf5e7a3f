/*
 * Measures and rasterises text with SDL_ttf from a font file held in memory. LoadFont reads the
 * file and hands the bytes to TtfFont::FromBytes, which starts SDL_ttf and opens a first face to
 * prove the data usable. After that the metric, measuring, drawing and glyph calls get their face
 * from FaceAt, which keeps a small cache and tracks when each face was last used. The faces read
 * from _bytes, so that buffer must stay unchanged until they are closed.
 */
#include "engine/platform/ttf_font.hpp"

#include "engine/platform/sdl_surface_texture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr int PROBE_SIZE = 16;
constexpr int MAX_PIXEL_SIZE = 1024;

std::string TtfError() {
    const char* e = TTF_GetError();
    return e && *e ? e : "unknown SDL_ttf error";
}

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, MAX_PIXEL_SIZE); }

std::string FontFileBaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TtfFont::TtfFont(std::string name) : Font(std::move(name)) {}

std::shared_ptr<TtfFont> TtfFont::FromBytes(std::vector<std::uint8_t> bytes, std::string name, std::string& error) {
    if (bytes.empty()) {
        error = name + ": the font file is empty";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = "cannot start SDL_ttf: " + TtfError();
        return nullptr;
    }
    // The constructor is private, so make_shared can't reach it. `name` is moved away here, which
    // is why the later error uses font->name().
    std::shared_ptr<TtfFont> font(new TtfFont(std::move(name)));
    // Set before the probe, so that when it fails the destructor still balances the TTF_Init
    // above.
    font->_initialised = true;
    font->_bytes = std::move(bytes);
    std::string why;
    if (!font->FaceAt(PROBE_SIZE, &why)) {
        error = font->name() + ": not a font SDL_ttf can read (" + why + ")";
        return nullptr;
    }
    return font;
}

TtfFont::~TtfFont() {
    // Faces close before TTF_Quit, and before _bytes, which they read from, is destroyed.
    for (OpenFace& f : _faces) TTF_CloseFont(f.font);
    _faces.clear();
    if (_initialised) TTF_Quit();
}

// The returned face belongs to the cache and stays valid until a later call evicts it, so callers
// use it at once and don't store it.
TTF_Font* TtfFont::FaceAt(int pixelSize, std::string* error) {
    pixelSize = ClampSize(pixelSize);
    ++_clock;
    for (OpenFace& f : _faces)
        if (f.size == pixelSize) {
            f.lastUse = _clock;
            return f.font;
        }
    // SDL_RWFromConstMem doesn't copy the bytes. The 1 passed below makes SDL_ttf close the stream
    // itself, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        if (error) *error = TtfError();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Evicting after the open has succeeded means a failed size costs no cached face. With 8 faces
    // open, a ninth size closes the one with the lowest lastUse.
    if (_faces.size() >= MAX_FACES) {
        auto oldest = std::min_element(_faces.begin(), _faces.end(),
                                       [](const OpenFace& a, const OpenFace& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        _faces.erase(oldest);
    }
    _faces.push_back({pixelSize, font, _clock});
    return font;
}

FontMetrics TtfFont::Metrics(int pixelSize) {
    FontMetrics m;
    TTF_Font* face = FaceAt(pixelSize);
    if (!face) return m;
    m.ascent = TTF_FontAscent(face);
    // SDL_ttf gives the descent as a negative offset from the baseline; here it becomes a positive
    // distance.
    m.descent = -TTF_FontDescent(face);
    m.lineHeight = TTF_FontHeight(face);
    m.lineSkip = TTF_FontLineSkip(face);
    return m;
}

int TtfFont::MeasureWidth(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    TTF_Font* face = FaceAt(pixelSize);
    if (!face) return 0;
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<Texture> TtfFont::RenderLine(std::string_view utf8, int pixelSize, std::string& error) {
    std::string why;
    TTF_Font* face = FaceAt(pixelSize, &why);
    if (!face) {
        error = name() + ": cannot open the font at " + std::to_string(ClampSize(pixelSize)) + " px: " + why;
        return nullptr;
    }
    const int height = std::max(1, TTF_FontHeight(face));
    // SDL_ttf reports an error for text of zero width, so an empty line gets a one-pixel-wide
    // texture of the font's height instead.
    if (utf8.empty()) return std::make_shared<Texture>(1, height);
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        error = name() + ": cannot draw text: " + TtfError();
        return nullptr;
    }
    std::string convertError;
    auto texture = TextureFromSurface(surface, convertError);
    SDL_FreeSurface(surface);
    if (!texture) error = name() + ": cannot convert the text raster: " + convertError;
    return texture;
}

bool TtfFont::HasGlyph(char32_t codePoint) {
    TTF_Font* face = FaceAt(PROBE_SIZE);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

std::shared_ptr<Font> LoadFont(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open font " + path;
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read font " + path;
        return nullptr;
    }
    return TtfFont::FromBytes(std::move(bytes), FontFileBaseName(path), error);
}

std::string DefaultFontPath(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace engine
