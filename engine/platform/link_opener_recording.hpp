// A link opener for tests: keeps every link that passed the check instead of opening it.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/link_opener.hpp"

namespace engine {

class RecordingLinkOpener final : public LinkOpener {
public:
    std::vector<std::string> opened;  // checked links, in order
    bool succeed = true;              // what the "system" answers

protected:
    bool OpenChecked(const std::string& link) override {
        opened.push_back(link);
        return succeed;
    }
};

}  // namespace engine
