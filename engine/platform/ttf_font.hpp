// Font (engine/ui/font.hpp) on SDL_ttf: the file is read once into memory, and one SDL_ttf face is
// opened per pixel size in use; the least recently used faces close when more than MAX_FACES are open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font.hpp"

struct _TTF_Font;

namespace engine {

class TtfFont : public Font {
public:
    static constexpr size_t MAX_FACES = 8;

    // nullptr with `error` when the bytes are not a font SDL_ttf can open.
    static std::shared_ptr<TtfFont> FromBytes(std::vector<std::uint8_t> bytes, std::string name, std::string& error);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    FontMetrics Metrics(int pixelSize) override;
    int MeasureWidth(std::string_view utf8, int pixelSize) override;
    std::shared_ptr<Texture> RenderLine(std::string_view utf8, int pixelSize, std::string& error) override;
    bool HasGlyph(char32_t codePoint) override;

    size_t openFaceCount() const { return _faces.size(); }

private:
    explicit TtfFont(std::string name);
    _TTF_Font* FaceAt(int pixelSize, std::string* error = nullptr);

    struct OpenFace {
        int size;
        _TTF_Font* font;
        std::uint64_t lastUse;
    };
    std::vector<std::uint8_t> _bytes;
    std::vector<OpenFace> _faces;
    std::uint64_t _clock = 0;
    bool _initialised = false;
};

}  // namespace engine
