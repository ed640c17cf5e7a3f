/*
 * Puts the link check in front of the virtual OpenChecked: Open passes on only the trimmed copy
 * from CheckLink, and logs a warning when either step says no.
 */
#include "engine/platform/link_opener.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/link_filter.hpp"

namespace engine {

namespace {

// A refused link is logged as text: control characters shown as \xNN, long links cut.
std::string Printable(std::string_view link) {
    // Counts input bytes before escaping; a line feed becomes the four characters \x0a, so the
    // result can be longer.
    constexpr size_t LIMIT = 200;
    std::string out;
    for (char c : link.substr(0, LIMIT)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\x";
            out += HEX[u >> 4];
            out += HEX[u & 0x0f];
        } else {
            out += c;
        }
    }
    if (link.size() > LIMIT) out += "...";
    return out;
}

}  // namespace

bool LinkOpener::Open(std::string_view link) {
    std::string reason;
    std::optional<std::string> checked = CheckLink(link, &reason);
    if (!checked) {
        // The link as given may hold line breaks, so it goes through Printable.
        Log::Warning("Link not opened: '" + Printable(link) + "': " + reason);
        return false;
    }
    if (OpenChecked(*checked)) return true;
    Log::Warning("Link could not be opened: '" + *checked + "'");
    return false;
}

}  // namespace engine
