// Any bytes as the published privacy page: the "Last updated" scan finds a date text inside the
// page or nothing, and the date reader accepts only dates that print back as read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/services/privacy_date.hpp"
#include "game/services/privacy_sync.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view page(reinterpret_cast<const char*>(data), size);
    auto version = PrivacySync::FindVersion(page);
    if (version) {
        if (version->empty()) __builtin_trap();
        if (version->data() < page.data() || version->data() + version->size() > page.data() + page.size())
            __builtin_trap();
    }
    std::string_view dateText = version ? *version : page.substr(0, 16);
    if (auto date = PrivacyDate::Parse(dateText))
        if (date->ToString() != dateText) __builtin_trap();
    return 0;
}
