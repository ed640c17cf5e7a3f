/*
 * Reads SVG markup in one forward pass and hands it out through callbacks, without building a
 * tree. ScanSvg drives a Scanner whose loop alternates between the text up to the next '<' and one
 * piece of markup. These steps share the read position, the current line and a stack of open
 * element names, which closing tags are matched against and which tells the text handler its
 * parent. The CSS parser is separate: it takes the text of a style sheet or style attribute once a
 * caller has received it.
 */
#include "engine/render/svg_scanner.hpp"

#include <cctype>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". Any other reference, such
// as "&#65;", passes through unchanged.
std::string DecodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            static const std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool done = false;
            for (auto [name, ch] : entities)
                if (s.substr(i, name.size()) == name) {
                    out += ch;
                    // The loop's own ++i steps over the last character: for "&lt;" at 0, i becomes
                    // 3 here and 4 on the next round.
                    i += name.size() - 1;
                    done = true;
                    break;
                }
            if (done) continue;
        }
        out += s[i];
    }
    return out;
}

std::string LocalName(std::string_view name) {
    size_t colon = name.find(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

class Scanner {
public:
    Scanner(std::string_view text, const SvgScanHandlers& handlers) : _s(text), _h(handlers) {}

    bool Run(std::string& error) {
        while (_pos < _s.size()) {
            size_t lt = _s.find('<', _pos);
            // Without another '<' the remainder is all text, and the check after Advance ends the
            // loop.
            if (lt == std::string_view::npos) lt = _s.size();
            if (lt > _pos) EmitText(_s.substr(_pos, lt - _pos));
            Advance(lt);
            if (_pos >= _s.size()) break;
            if (!ReadMarkup(error)) return false;
        }
        // Only the innermost open element is named, even when several are left on the stack.
        if (!_open.empty()) return Fail(error, "element <" + _open.back() + "> is never closed");
        return true;
    }

private:
    bool Fail(std::string& error, const std::string& what) {
        error = "line " + std::to_string(_line) + ": " + what;
        return false;
    }

    // Counts the newlines it passes, so _line stays in step with _pos. Code that sets _pos
    // directly has to count them itself, as ReadTag does.
    void Advance(size_t to) {
        for (size_t i = _pos; i < to && i < _s.size(); ++i)
            if (_s[i] == '\n') ++_line;
        _pos = std::min(to, _s.size());
    }

    // Callers must emit before advancing past the text, because _line is reported as the line of
    // its first character. Blank text is dropped, but other text goes out untrimmed, so that
    // newlines counted from its start still give correct lines. The parent keeps its namespace
    // prefix and is empty outside the root.
    void EmitText(std::string_view text) {
        if (_h.text && !Trim(text).empty()) _h.text(text, _line, _open.empty() ? std::string() : _open.back());
    }

    bool SkipTo(std::string_view end, std::string& error, const char* what) {
        size_t at = _s.find(end, _pos);
        if (at == std::string_view::npos) return Fail(error, std::string("unterminated ") + what);
        Advance(at + end.size());
        return true;
    }

    bool ReadMarkup(std::string& error) {
        std::string_view rest = _s.substr(_pos);
        if (rest.starts_with("<!--")) return SkipTo("-->", error, "comment");
        if (rest.starts_with("<![CDATA[")) {
            size_t end = _s.find("]]>", _pos);
            if (end == std::string_view::npos) return Fail(error, "unterminated CDATA section");
            // 9 is the length of "<![CDATA[". Advancing there first gives EmitText the line where
            // the content starts, and the content may hold '<' because it never returns to the
            // main loop.
            size_t start = _pos + 9;
            Advance(start);
            EmitText(_s.substr(start, end - start));
            Advance(end + 3);
            return true;
        }
        if (rest.starts_with("<?")) return SkipTo("?>", error, "processing instruction");
        // Must follow the comment and CDATA tests, whose openers also start with "<!".
        if (rest.starts_with("<!")) {
            // Bracket depth keeps a '>' inside a DOCTYPE's internal subset from ending it: in
            // <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is at depth 1 and is passed over, the
            // last is at depth 0 and ends the declaration.
            int depth = 0;
            for (size_t i = _pos + 2; i < _s.size(); ++i) {
                if (_s[i] == '[') ++depth;
                else if (_s[i] == ']') --depth;
                else if (_s[i] == '>' && depth <= 0) {
                    Advance(i + 1);
                    return true;
                }
            }
            return Fail(error, "unterminated declaration");
        }
        return ReadTag(error);
    }

    bool ReadTag(std::string& error) {
        SvgTag tag;
        // Taken before the loop below moves _line on, so a tag spread over several lines is
        // reported where its '<' stands.
        tag.line = _line;
        size_t i = _pos + 1;
        if (i < _s.size() && _s[i] == '/') {
            tag.closing = true;
            ++i;
        }
        size_t nameStart = i;
        while (i < _s.size() && IsNameChar(_s[i])) ++i;
        if (i == nameStart) return Fail(error, "'<' not followed by an element name");
        // The prefixed name is kept for matching open and close tags, so <svg:g> is not closed by
        // </g>, while handlers see the local name.
        std::string rawName(_s.substr(nameStart, i - nameStart));
        tag.name = LocalName(rawName);
        while (true) {
            while (i < _s.size() && IsSpace(_s[i])) {
                // The scan runs on i while _pos stays at the '<', so Advance does not see this
                // newline.
                if (_s[i] == '\n') ++_line;
                ++i;
            }
            if (i >= _s.size()) return Fail(error, "unterminated tag <" + rawName + ">");
            if (_s[i] == '>') {
                ++i;
                break;
            }
            if (_s[i] == '/' && i + 1 < _s.size() && _s[i + 1] == '>') {
                tag.selfClosing = true;
                i += 2;
                break;
            }
            if (tag.closing) return Fail(error, "unexpected text in </" + rawName + ">");
            size_t an = i;
            while (i < _s.size() && IsNameChar(_s[i])) ++i;
            // An empty name means a character that cannot begin an attribute, such as a '/' that
            // is not followed by '>'.
            if (i == an) return Fail(error, std::string("unexpected '") + _s[i] + "' in <" + rawName + ">");
            std::string attrName(_s.substr(an, i - an));
            while (i < _s.size() && IsSpace(_s[i])) ++i;
            if (i >= _s.size() || _s[i] != '=') return Fail(error, "attribute '" + attrName + "' has no value");
            ++i;
            while (i < _s.size() && IsSpace(_s[i])) ++i;
            if (i >= _s.size() || (_s[i] != '"' && _s[i] != '\''))
                return Fail(error, "value of '" + attrName + "' is not quoted");
            char quote = _s[i++];
            // Only the quote that opened the value closes it, so apostrophes inside a
            // double-quoted value are kept, and a '>' in there does not end the tag.
            size_t end = _s.find(quote, i);
            if (end == std::string_view::npos) return Fail(error, "unterminated value of '" + attrName + "'");
            std::string_view value = _s.substr(i, end - i);
            for (char c : value)
                if (c == '\n') ++_line;
            tag.attributes.emplace_back(std::move(attrName), DecodeEntities(value));
            i = end + 1;
        }
        // Lines inside the tag were counted as we went.
        _pos = i;

        // A closing tag must match the innermost open element. Self-closing tags are never pushed,
        // so they need no partner.
        if (tag.closing) {
            if (_open.empty() || _open.back() != rawName)
                return Fail(error, "</" + rawName + "> does not match " +
                                       (_open.empty() ? std::string("any open element") : "<" + _open.back() + ">"));
            _open.pop_back();
        } else if (!tag.selfClosing) {
            _open.push_back(rawName);
        }
        // Comes after the stack check, so a mismatched closing tag fails without reaching the
        // handler.
        if (_h.tag) _h.tag(tag);
        return true;
    }

    std::string_view _s;
    const SvgScanHandlers& _h;
    size_t _pos = 0;
    int _line = 1;
    std::vector<std::string> _open;
};

}  // namespace

// The pointer leads into this tag's attributes and is good only as long as they are. If an
// attribute is repeated, the first one wins.
const std::string* SvgTag::Find(std::string_view attribute) const {
    for (auto& [name, value] : attributes)
        if (name == attribute) return &value;
    return nullptr;
}

bool ScanSvg(std::string_view text, const SvgScanHandlers& handlers, std::string& error) {
    Scanner scanner(text, handlers);
    return scanner.Run(error);
}

// In ".a{fill:red;stroke:blue}" the piece ending at '{' is dropped, then "fill:red" and
// "stroke:blue" are read with offsets 3 and 12. Offsets are appended, one for each returned pair,
// so the caller should pass an empty vector.
std::vector<std::pair<std::string, std::string>> ParseCssDeclarations(std::string_view css, std::vector<size_t>* offsets) {
    // Blank out comments, keeping offsets.
    std::string text(css);
    for (size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at)) {
        size_t end = text.find("*/", at + 2);
        end = end == std::string::npos ? text.size() : end + 2;
        for (size_t i = at; i < end; ++i)
            if (text[i] != '\n') text[i] = ' ';
        at = end;
    }
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < text.size()) {
        // A declaration runs to ';' or '}' ; anything up to '{' is a selector.
        size_t end = text.find_first_of(";{}", i);
        if (end == std::string::npos) end = text.size();
        // Dropping this piece before looking for a colon keeps a selector such as "a:hover" from
        // being taken for a declaration.
        if (end < text.size() && text[end] == '{') {
            i = end + 1;
            continue;
        }
        std::string_view decl(text.data() + i, end - i);
        // Splits at the first colon, so later ones stay in the value.
        size_t colon = decl.find(':');
        if (colon != std::string_view::npos) {
            std::string_view name = Trim(decl.substr(0, colon));
            std::string_view value = Trim(decl.substr(colon + 1));
            if (!name.empty()) {
                std::string lower;
                for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                out.emplace_back(std::move(lower), std::string(value));
                // Works because Trim returns views into the same buffer; text must not change
                // between making decl and this subtraction.
                if (offsets) offsets->push_back(static_cast<size_t>(name.data() - text.data()));
            }
        }
        i = end + 1;
    }
    return out;
}

}  // namespace engine
