/*
 * Decides by a list of allowed schemes whether a link may be opened. CheckLink trims the ends,
 * rejects blanks and control characters inside, then looks for a known prefix with something after
 * it; the first failing test gives the reason. Apart from the trimming the link comes back as it
 * was given, with no change of letter case and no decoding.
 */
#include "engine/platform/link_filter.hpp"

#include <array>

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

struct Scheme {
    std::string_view prefix;  // lower case, with the separator
    bool needsHost;           // "//" schemes need a host right after it
};

constexpr std::array SCHEMES{Scheme{"https://", true}, Scheme{"http://", true}, Scheme{"market://", false},
                             Scheme{"mailto:", false}};

std::optional<std::string> Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckLink(std::string_view link, std::string* reason) {
    while (!link.empty() && IsBlank(link.front())) link.remove_prefix(1);
    while (!link.empty() && IsBlank(link.back())) link.remove_suffix(1);
    if (link.empty()) return Refuse(reason, "the link is empty");
    for (char c : link) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 text, could compare as negative and be
        // refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return Refuse(reason, "the link contains a blank or a control character");
    }
    for (const Scheme& scheme : SCHEMES) {
        if (!StartsWithNoCase(link, scheme.prefix)) continue;
        std::string_view rest = link.substr(scheme.prefix.size());
        if (rest.empty()) return Refuse(reason, "the link names nothing after its scheme");
        if (scheme.needsHost && (rest.front() == '/' || rest.front() == '?' || rest.front() == '#'))
            return Refuse(reason, "the link has no host");
        return std::string(link);
    }
    return Refuse(reason, "only http, https, mailto and market links are opened");
}

}  // namespace engine
