// Any bytes as the saved-progress file: decoding gives values or an error, and whatever it keeps
// encodes and decodes back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/preference_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto values = engine::PreferenceFile::Decode(bytes, error);
    if (!values) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    auto encoded = engine::PreferenceFile::Encode(*values);
    if (!encoded) __builtin_trap();  // everything read is UTF-8, so it can be written again
    std::string again;
    auto back = engine::PreferenceFile::Decode(*encoded, again);
    if (!back || *back != *values) __builtin_trap();
    return 0;
}
