// A random identifier for this installation: made once, kept in a file in the data folder, the same
// on every later start. It identifies nothing but the installation (no hardware or account data).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DeviceId {
public:
    static constexpr const char* FILE_NAME = "device_id";
    // A damaged id file is moved here before a new one is written.
    static constexpr const char* DAMAGED_FILE_NAME = "device_id.damaged";

    // The stored id, or a new one written to `dataFolder` (created when missing). A damaged file is
    // set aside and replaced, with a log line. When the folder cannot be written the new id is still
    // returned (and logged), so this run has one; the next run makes another.
    static std::string LoadOrCreate(const std::filesystem::path& dataFolder);

    // 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12, version 4 and variant bits set.
    static bool IsWellFormed(std::string_view id);
    static std::string Generate();
};

}  // namespace engine
