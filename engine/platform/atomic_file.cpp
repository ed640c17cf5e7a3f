/*
 * Reads and replaces whole files through POSIX calls, turning failures into a message that names
 * the path and the system's reason. A read opens the file without blocking, checks what it opened,
 * then collects the bytes in chunks under a size cap. A write fills and syncs a temporary beside
 * the target and renames it into place, so the order of write, sync, close, rename and folder sync
 * matters. The clean-up finds abandoned temporaries by the same name prefix that the writer uses.
 */
#include "engine/platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

// A bare name such as "save.dat" has an empty parent path, which open() would reject, so it
// becomes the current folder.
fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// write() may accept only part of the data: if 100 bytes are offered and 60 taken, the next round
// offers the remaining 40. On false, errno holds the reason; empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A zero return sets no errno, so one is supplied here; looping on it instead might never
        // end.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// close() can overwrite errno, so error paths that still have to report the earlier failure close
// through this.
int CloseKeepingErrno(int fd) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
}

}  // namespace

ReadFileResult ReadWholeFile(const fs::path& file, std::string& bytes, std::string& error, size_t maxBytes) {
    bytes.clear();
    // Not blocking: a pipe in the file's place would otherwise wait for a writer for ever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary outcome, so `error` stays untouched and `bytes` is empty.
        if (errno == ENOENT) return ReadFileResult::Missing;
        error = Describe("cannot open", file, errno);
        return ReadFileResult::Failed;
    }
    // Asking the open descriptor rather than the path means the checks below apply to the very
    // file that will be read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Describe("cannot read", file, errno);
        CloseKeepingErrno(fd);
        return ReadFileResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "cannot read " + file.string() + ": " +
                (S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file (a pipe, socket or device)");
        ::close(fd);
        return ReadFileResult::Failed;
    }
    // Closes the descriptor and drops any partial content, so callers must return its result at
    // once.
    auto tooLarge = [&] {
        error = "cannot read " + file.string() + ": it is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        bytes.clear();
        return ReadFileResult::Failed;
    };
    // Refuses an oversized file before reading any of it; the loop below checks again as the bytes
    // arrive.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Describe("cannot read", file, errno);
            CloseKeepingErrno(fd);
            bytes.clear();
            return ReadFileResult::Failed;
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) return tooLarge();
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ReadFileResult::Ok;
}

std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
    const fs::path folder = FolderOf(file);
    // The temporary shares the target's folder because rename() cannot move a file between file
    // systems. mkostemp() overwrites the six X characters in place, hence the writable,
    // null-terminated copy.
    std::string name = (folder / (TemporaryPrefix(file) + "XXXXXX")).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');

    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot create a temporary file in", folder, errno);
        return false;
    }
    const fs::path temporary(pattern.data());
    // Takes its reason from errno, so nothing between the failed call and this one may disturb it.
    // The message is built before unlink(), which could set errno itself.
    auto fail = [&](const std::string& what, const fs::path& path) {
        error = Describe(what, path, errno);
        ::unlink(temporary.c_str());
        return false;
    };

    if (!WriteAll(fd, bytes)) {
        CloseKeepingErrno(fd);
        return fail("cannot write", temporary);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (::fsync(fd) != 0) {
        CloseKeepingErrno(fd);
        return fail("cannot sync", temporary);
    }
    if (::close(fd) != 0) return fail("cannot close", temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("cannot rename " + temporary.string() + " to", file);

    // The rename is only durable once the folder's entry is on disk.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    // Some file systems cannot sync a folder at all (EINVAL); there is nothing more to do on those.
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
        error = Describe("cannot sync folder", folder, errno);
        CloseKeepingErrno(folderFd);
        return false;
    }
    ::close(folderFd);
    return true;
}

// Matches are collected first and removed afterwards, so the folder does not change under the
// iterator. If the folder cannot be listed, the loop ends early and only what was found so far is
// handled. Any regular file with the prefix counts, even one a save is still writing, so this must
// not overlap a save of the same file.
int RemoveLeftoverTemporaries(const fs::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::vector<fs::path> leftovers;
    std::error_code ec;
    fs::directory_iterator it(FolderOf(file), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->path().filename().string().rfind(prefix, 0) == 0 && it->is_regular_file(typeError))
            leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& path : leftovers) {
        std::error_code removeError;
        // A false result without an error means the file was already gone, which is neither
        // counted nor logged.
        if (fs::remove(path, removeError)) {
            Log::Info("removed a temporary file left by an interrupted save: " + path.string());
            ++removed;
        } else if (removeError) {
            Log::Warning("cannot remove the leftover temporary file " + path.string() + ": " + removeError.message());
        }
    }
    return removed;
}

}  // namespace engine
