/*
 * Reads whole files and replaces a file in one step, so that a reader finds either the old bytes
 * or the new ones. A write goes to a temporary file in the same folder, which is closed and then
 * renamed over the target; when flushing is asked for, the file is synced before the rename and
 * the folder after it. Each successful write also clears temporaries whose process is gone.
 */
#include "atomic_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::settings {

namespace {

// The process id keeps programs apart and the counter keeps calls within one apart. Staying in the
// target's folder lets rename work, as it cannot cross file systems.
std::filesystem::path temporaryBeside(const std::filesystem::path &path)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

// One write may take only part of the bytes, so the view shrinks until nothing is left.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const std::filesystem::path &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path folderOf(const std::filesystem::path &path)
{
    // A bare file name has an empty parent path, which could not be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Temporary files left by a copy of the program that was killed while
// saving; those of running processes are left alone.
void removeStaleTemporaries(const std::filesystem::path &path)
{
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        // Reading stops at the dash before the counter: a name ending in ".tmp-1234-0" gives 1234.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 only asks whether the process exists. Failure alone is not enough, since a
        // process of another user gives EPERM; ESRCH means there is none.
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink(entry.path().c_str());
    }
}

} // namespace

FileContents readWholeFile(const std::filesystem::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    FileContents contents{FileState::Readable, {}};
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        contents.state = FileState::Unreadable;
    } else {
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got == 0)
                break;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // Drops the bytes read so far, so part of a file is not taken for the whole.
                contents = {FileState::Unreadable, {}};
                break;
            }
            contents.bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return contents;
}

bool writeFileAtomically(const std::filesystem::path &path, std::string_view bytes, Durability durability)
{
    const bool flush = durability == Durability::Flushed;
    std::error_code error;
    std::filesystem::create_directories(folderOf(path), error);
    const std::filesystem::path temporary = temporaryBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && (!flush || ::fsync(fd) == 0);
    const bool closed = ::close(fd) == 0;
    // The tests run left to right, so rename is reached only once the temporary is complete and
    // closed; until then the target is untouched.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (flush)
        syncFolder(folderOf(path));
    removeStaleTemporaries(path);
    return true;
}

bool canCreateBeside(const std::filesystem::path &path)
{
    std::error_code error;
    std::filesystem::create_directories(folderOf(path), error);
    const std::filesystem::path probe = temporaryBeside(path);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace kestrova::settings
