// Whole-file reads and crash-safe whole-file writes, for data that must never be torn.
//
// A write goes to a fresh temporary file beside the target ("<name>.tmp-XXXXXX"), is synced, renamed
// over the target, and the folder is synced, so after a crash at any moment the target holds either
// its old bytes or the new ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class ReadFileResult { Ok, Missing, Failed };

// Reads the whole file into `bytes`. On Failed, `error` says why: besides read errors, anything but
// a regular file (a folder, a pipe, a device; never waited on) and a file over `maxBytes`.
ReadFileResult ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error,
                             size_t maxBytes = SIZE_MAX);

// Replaces `file` with `bytes` atomically. On failure the old file is untouched, the temporary is
// removed, `error` says why and the result is false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The prefix every temporary of `file` starts with.
std::string TemporaryPrefix(const std::filesystem::path& file);

// Removes temporaries that a crash left beside `file`; returns how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
