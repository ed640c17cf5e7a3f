// Hands links to the system's default program through SDL (a browser, the mail program, the store).
#pragma once

#include "engine/platform/link_opener.hpp"

namespace engine {

class SdlLinkOpener final : public LinkOpener {
protected:
    bool OpenChecked(const std::string& link) override;
};

}  // namespace engine
