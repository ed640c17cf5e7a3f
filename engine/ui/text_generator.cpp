/*
 * Turns label text into broken lines and then into one texture whose alpha holds the glyph
 * coverage. Populate compares its input with what it kept, asks Layout for a size and line breaks,
 * then merges one raster per line into the texture. Layout runs LayoutAtSize once, or several
 * times when best fit searches for a size; LayoutAtSize works in device pixels and hands each
 * newline-separated paragraph to WrapParagraph. BlockRect converts the kept result back to canvas
 * units, so it describes the last Populate call. Line breaking expects valid UTF-8, which
 * SanitizeUtf8 and CleanLabelText produce.
 */
#include "engine/ui/text_generator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Length of the UTF-8 sequence starting at `i` of valid text (1 for anything unexpected).
size_t CodePointLength(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A stray
    // continuation byte counts as one, so a scan moves forward on any input.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text must not carry the caller's index past it.
    return std::min(n, s.size() - i);
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Returns s.size() when only blanks remain, which ends the loop in WrapParagraph without adding an
// empty line.
size_t SkipSpaces(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i;
}

// U+00A0 and U+202F, the spaces a line must not break at (lines break only at ' ' anyway; these
// matter where a word wider than the box is cut between letters).
constexpr std::string_view NO_BREAK_SPACE = "\u00a0", NARROW_NO_BREAK_SPACE = "\u202f";
// `i` may not exceed s.size(), or substr throws; the wrap loop tests that first.
bool StartsWithNoBreakSpace(std::string_view s, size_t i) {
    std::string_view rest = s.substr(i);
    return rest.starts_with(NO_BREAK_SPACE) || rest.starts_with(NARROW_NO_BREAK_SPACE);
}
bool EndsWithNoBreakSpace(std::string_view s) { return s.ends_with(NO_BREAK_SPACE) || s.ends_with(NARROW_NO_BREAK_SPACE); }

// Appends the lines of one paragraph, which must hold no newline. Each pass takes the whole rest
// if it fits, else the longest run of whole words, else part of a word, and moves `start` forward.
// Text and width are pushed together, so `lines` and `lineWidths` keep matching indices.
void WrapParagraph(Font& font, int px, std::string_view para, float maxWidth, TextLayout& out) {
    auto push = [&](std::string_view line, int width) {
        out.lines.emplace_back(line);
        out.lineWidths.push_back(width);
    };
    if (para.empty()) {
        // A blank line still takes its place in the block's height.
        push("", 0);
        return;
    }
    size_t start = 0;
    while (start < para.size()) {
        std::string_view rest = para.substr(start);
        int restWidth = font.MeasureWidth(rest, px);
        // With no width limit maxWidth is infinity, so the paragraph ends here on the first pass
        // as a single line.
        if (static_cast<float>(restWidth) <= maxWidth) {
            push(rest, restWidth);
            return;
        }
        // The longest run of whole words that fits.
        size_t best = std::string_view::npos;
        int bestWidth = 0;
        for (size_t i = para.find(' ', start + 1); i != std::string_view::npos; i = para.find(' ', i + 1)) {
            std::string_view candidate = TrimRight(para.substr(start, i - start));
            // Leading spaces trim to nothing; taking them as a candidate would push an empty line
            // before the first word.
            if (candidate.empty()) continue;
            int w = font.MeasureWidth(candidate, px);
            // Later candidates only add text to this one, so the search stops at the first that is
            // too wide.
            if (static_cast<float>(w) > maxWidth) break;
            best = i;
            bestWidth = w;
        }
        if (best != std::string_view::npos) {
            push(TrimRight(para.substr(start, best - start)), bestWidth);
            // The blanks at a break belong to neither line: "aa  bb" broken after "aa" continues
            // at "bb".
            start = SkipSpaces(para, best);
            continue;
        }
        // A word wider than the box: as many letters as fit (at least one).
        size_t end = start + CodePointLength(para, start);
        int endWidth = font.MeasureWidth(para.substr(start, end - start), px);
        while (end < para.size() && para[end] != ' ') {
            size_t next = end + CodePointLength(para, end);
            int w = font.MeasureWidth(para.substr(start, next - start), px);
            if (static_cast<float>(w) > maxWidth) break;
            end = next;
            endWidth = w;
        }
        // Never cut at a no-break space: the mark it holds to the word ("?", "»") stays on this
        // line, even if the line then runs a little past the box.
        while (end < para.size() && (StartsWithNoBreakSpace(para, end) || EndsWithNoBreakSpace(para.substr(start, end - start)))) {
            // Both sides of the cut are tested, so the mark after the space comes along too. If
            // only "abc" of "abc", U+00A0, "?" fits, `end` goes from 3 to 5 over the two-byte
            // space, then to 6 over the "?".
            end += CodePointLength(para, end);
            endWidth = font.MeasureWidth(para.substr(start, end - start), px);
        }
        push(para.substr(start, end - start), endWidth);
        start = SkipSpaces(para, end);
    }
}

TextLayout LayoutAtSize(std::string_view text, const TextSettings& s, int fontSize) {
    TextLayout out;
    out.fontSize = fontSize;
    // A zero, negative, infinite or NaN scale counts as 1; BlockRect repeats this rule and must
    // stay in step with it.
    const float scale = s.pixelScale > 0 && std::isfinite(s.pixelScale) ? s.pixelScale : 1.0f;
    // Font size 14 at scale 1.5 rasterises at 21 pixels.
    out.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    if (!s.font) return out;
    FontMetrics m = s.font->Metrics(out.pixelSize);
    out.lineHeight = std::max(1, m.lineHeight);
    const int skip = m.lineSkip > 0 ? m.lineSkip : out.lineHeight;
    // Negative spacing counts as 0, and the step never drops below one pixel. A skip of 20 with
    // spacing 1.5 gives 30.
    out.lineStep = std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * std::max(0.0f, s.lineSpacing))));
    // Measured widths are whole pixels, so half a pixel of slack absorbs rounding: a box of 100
    // units at scale 1.25 accepts 125 pixels but not 126.
    const float maxWidth = s.wrap && s.boxSize.x > 0 ? s.boxSize.x * scale + 0.5f : std::numeric_limits<float>::infinity();

    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t end = text.find('\n', start);
            std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            // Drops the carriage return of a CRLF line end, so it is neither measured nor drawn.
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            WrapParagraph(*s.font, out.pixelSize, para, maxWidth, out);
            // The test comes after the push, so text ending in a newline gets a last empty line:
            // "a\n" makes two lines.
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    for (int w : out.lineWidths) out.width = std::max(out.width, w);
    const int n = static_cast<int>(out.lines.size());
    // The last line counts with its full height and the others with their step: three lines of
    // height 20 and step 24 make 68.
    out.height = n > 0 ? out.lineHeight + (n - 1) * out.lineStep : 0;
    // Width is checked even with wrapping off, so best fit also shrinks unwrapped text.
    out.fits = (s.boxSize.x <= 0 || static_cast<float>(out.width) <= s.boxSize.x * scale + 0.5f) &&
               (s.boxSize.y <= 0 || static_cast<float>(out.height) <= s.boxSize.y * scale + 0.5f);
    return out;
}

}  // namespace

std::string SanitizeUtf8(std::string_view text, bool& replaced) {
    replaced = false;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t n = 0;
        char32_t cp = 0;
        if (c < 0x80) n = 1, cp = c;
        else if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
        // `n` stays 0 for bytes that cannot start a sequence, such as 0x80 or 0xC0; a sequence
        // running past the end fails here before its bytes are read.
        bool ok = n > 0 && i + n <= text.size();
        for (size_t k = 1; ok && k < n; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (ok) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out.append("\xEF\xBF\xBD");
            replaced = true;
            // Only one byte is skipped, so a valid character right after a broken sequence
            // survives. E2 82 followed by "A" gives two marks and then the "A".
            ++i;
        }
    }
    return out;
}

std::string CleanLabelText(std::string_view text, std::string_view what) {
    bool replaced = false;
    std::string clean = SanitizeUtf8(text, replaced);
    if (replaced)
        Log::Warning(std::string(what) + " is not valid UTF-8 (bad bytes show as U+FFFD): \"" +
                     Utf8Excerpt(clean) + "\"");
    return clean;
}

std::string Utf8Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte left out. Stepping back while it is a continuation byte puts the
    // cut before a whole character: "aé" with a limit of 2 becomes "a...". The dots come on top of
    // maxBytes.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

TextLayout TextGenerator::Layout(std::string_view text, const TextSettings& s) {
    if (!s.bestFit) return LayoutAtSize(text, s, std::max(1, s.fontSize));
    // Accepts minSize and maxSize in either order and raises both to at least 1.
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(1, std::max(s.minSize, s.maxSize));
    TextLayout best = LayoutAtSize(text, s, hi);
    if (best.fits) return best;
    TextLayout smallest = LayoutAtSize(text, s, lo);
    // When even the smallest size is too big it is returned anyway, with `fits` false.
    if (!smallest.fits) return smallest;
    // The largest size that fits: `lo` fits, `hi` does not.
    best = smallest;
    // Bisection keeps the last layout that fitted. For 10..40 the first try is 25, and at most
    // five layouts follow the two above. It relies on larger sizes not fitting once a smaller one
    // fails.
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        TextLayout l = LayoutAtSize(text, s, mid);
        if (l.fits) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid;
        }
    }
    return best;
}

bool TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    if (_valid && text == _text && settings == _settings) return false;
    // Set before any work, so a failure is kept as well: the same input is neither retried nor
    // logged again.
    _valid = true;
    _text = std::string(text);
    _settings = settings;
    // Dropped first, so each early return below leaves no stale texture behind.
    _texture.reset();
    _error.clear();
    if (!settings.font) {
        _layout = TextLayout{};
        _error = "no font to draw text with";
        Log::Error("Cannot draw the text \"" + Utf8Excerpt(_text) + "\": " + _error);
        return true;
    }
    _layout = Layout(_text, settings);
    if (_layout.lines.empty() || _layout.width <= 0) return true;

    const int limit = std::max(1, settings.maxTextureSize);
    const int w = std::min(_layout.width, limit), h = std::min(_layout.height, limit);
    if (w < _layout.width || h < _layout.height)
        Log::Warning("The text \"" + Utf8Excerpt(_text) + "\" needs " + std::to_string(_layout.width) + "x" +
                     std::to_string(_layout.height) + " pixels; cut to " + std::to_string(w) + "x" + std::to_string(h));
    auto texture = std::make_shared<Texture>(w, h);
    texture->Fill({1, 1, 1, 0});  // white everywhere, so filtering at glyph edges keeps the colour
    texture->name = "text";
    std::uint8_t* dst = texture->data();
    const float fx = HorizontalFraction(settings.alignment);
    for (size_t i = 0; i < _layout.lines.size(); ++i) {
        const std::string& line = _layout.lines[i];
        if (line.empty()) continue;
        std::string error;
        std::shared_ptr<Texture> raster = settings.font->RenderLine(line, _layout.pixelSize, error);
        if (!raster) {
            _error = error;
            Log::Error("Cannot draw the text \"" + Utf8Excerpt(_text) + "\": " + error);
            // The partly filled texture is still local and is discarded here; `_texture` stays
            // null and the raster count unchanged.
            return true;
        }
        // Alignment acts within the block of lines, not the box: a 60-pixel raster centred in a
        // 100-pixel block starts at 20. One wider than the block starts at 0 and loses its right
        // end.
        const int x0 = std::max(0, static_cast<int>(std::lround(static_cast<float>(w - raster->width()) * fx)));
        const int y0 = static_cast<int>(i) * _layout.lineStep;
        const std::uint8_t* src = raster->data();
        for (int ry = 0; ry < raster->height(); ++ry) {
            int ty = y0 + ry;
            if (ty < 0 || ty >= h) continue;
            for (int rx = 0; rx < raster->width(); ++rx) {
                int tx = x0 + rx;
                if (tx >= w) break;
                // Pixels are four bytes with alpha last. Rows are found through each texture's own
                // pitch, since the two textures differ in width.
                std::uint8_t a = src[static_cast<size_t>(ry) * static_cast<size_t>(raster->pitch()) + static_cast<size_t>(rx) * 4 + 3];
                std::uint8_t& out = dst[static_cast<size_t>(ty) * static_cast<size_t>(texture->pitch()) + static_cast<size_t>(tx) * 4 + 3];
                // Rasters overlap when the line step is smaller than their height; taking the
                // larger alpha keeps a lower line's empty pixels from erasing the line above.
                out = std::max(out, a);
            }
        }
    }
    _texture = std::move(texture);
    ++_rasterCount;
    return true;
}

Rect TextGenerator::BlockRect(Rect box) const {
    const float scale = _settings.pixelScale > 0 && std::isfinite(_settings.pixelScale) ? _settings.pixelScale : 1.0f;
    // The texture may have been cut to the size limit, so its own size is used, which keeps the
    // glyphs from being stretched.
    const float w = static_cast<float>(_texture ? _texture->width() : _layout.width) / scale;
    const float h = static_cast<float>(_texture ? _texture->height() : _layout.height) / scale;
    const float x = box.x + (box.width - w) * HorizontalFraction(_settings.alignment);
    // With y up, the share of free space is taken off the box's top edge. A block 20 high,
    // middle-aligned in a box from 0 to 100, has its top at 60 and its bottom at 40. A block
    // taller than the box makes the free space negative and sticks out on both sides when centred.
    const float top = box.y + box.height - (box.height - h) * VerticalFractionFromTop(_settings.alignment);
    return {x, top - h, w, h};
}

}  // namespace engine
