/*
 * Keeps one random id per data folder in a small text file. LoadOrCreate reads the file and
 * accepts its text only if IsWellFormed does; otherwise it moves the file aside, calls Generate
 * and stores the result. Generate and IsWellFormed follow the same layout, so a change to one
 * needs the other, or a freshly stored id would be rejected on the next start.
 */
#include "engine/platform/device_id.hpp"

#include "engine/platform/atomic_file.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Reads at most a little more than an id, so a huge or binary file costs nothing.
bool ReadSmallFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // A short file ends the read early, so the size is cut to the bytes that arrived: an id with
    // its newline gives 37.
    out.resize(256);
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

}  // namespace

bool DeviceId::IsWellFormed(std::string_view id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !IsLowerHex(id[i])) return false;
    }
    // Index 14 opens the third group and index 19 the fourth; a byte whose top bits are 10 starts
    // with 8, 9, a or b.
    const char variant = id[19];
    return id[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::string DeviceId::Generate() {
    std::random_device device;
    std::uint8_t bytes[16];
    for (size_t i = 0; i < sizeof bytes; i += 4) {
        // Low byte first: 0x11223344 fills 44, 33, 22, 11.
        const std::uint32_t word = device();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += HEX[bytes[i] >> 4];
        id += HEX[bytes[i] & 0x0f];
    }
    return id;
}

std::string DeviceId::LoadOrCreate(const fs::path& dataFolder) {
    const fs::path path = dataFolder / FILE_NAME;
    std::error_code error;
    if (fs::exists(path, error)) {
        std::string text;
        if (ReadSmallFile(path, text)) {
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
            if (IsWellFormed(text)) return text;
        }
        const fs::path aside = dataFolder / DAMAGED_FILE_NAME;
        // An older damaged file is removed to free the name; the rename then overwrites `error`,
        // so the log tells of the rename alone.
        fs::remove(aside, error);
        fs::rename(path, aside, error);
        Log::Warning("Device id file '" + path.string() + "' is damaged" +
                     (error ? std::string(" (and could not be set aside: ") + error.message() + ")"
                            : " (kept as '" + aside.string() + "')") +
                     "; a new device id is made");
    }

    const std::string id = Generate();
    // `error` is not looked at here; the result of the write decides what is logged.
    fs::create_directories(dataFolder, error);
    if (std::string writeError; !WriteFileAtomically(path, id + "\n", writeError))
        Log::Error("Could not store the device id in '" + path.string() + "'; this run uses an id that is not kept");
    return id;
}

}  // namespace engine

