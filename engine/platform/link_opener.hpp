// Opens links outside the game (browser, mail program, store). Every opener checks the link first
// (engine/platform/link_filter.hpp): a refused link is logged and never reaches the system.
// SdlLinkOpener is the real one; RecordingLinkOpener keeps the links for tests.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was accepted and the system took it.
    bool Open(std::string_view link);

protected:
    // Receives only links that passed the check, trimmed.
    virtual bool OpenChecked(const std::string& link) = 0;
};

}  // namespace engine
