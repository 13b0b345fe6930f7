#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::settings {

enum class FileState { Missing, Readable, Unreadable };

struct FileContents {
    FileState state = FileState::Missing;
    std::string bytes;
};

FileContents readWholeFile(const std::filesystem::path &path);

// Whether a write waits until the disk holds it. Only a file that holds
// nothing the user could lose (a new file with empty keys) is left to the
// system to write out when it will.
enum class Durability { Flushed, Unflushed };

// Replaces the file in one step (a temporary file beside it, flushed to
// disk, then renamed over it), so a crash, a kill or a full disk leaves
// either the old file or the new one. The folder is created when missing.
bool writeFileAtomically(
    const std::filesystem::path &path, std::string_view bytes, Durability durability = Durability::Flushed);

// Whether a file can be created in the folder that holds path.
bool canCreateBeside(const std::filesystem::path &path);

} // namespace kestrova::settings
