// Which links the game may hand to the operating system: web pages (http, https), mail (mailto)
// and store pages (market). Everything else (file:, javascript:, intent:, a bare path, a command
// line) is refused, because the system opener would run or reveal it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The link ready to open (blanks around it removed), or nothing with `reason` set when refused.
// Schemes match in any letter case. The link must not contain blanks or control characters, and
// must name something after its scheme ("https://" alone is refused).
std::optional<std::string> CheckLink(std::string_view link, std::string* reason = nullptr);

}  // namespace engine
