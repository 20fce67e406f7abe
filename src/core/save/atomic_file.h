// Whole-file writes that never leave a torn file: temporary file, flush, rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fief {

// What becomes of the version of a file that a write replaces.
enum class OldVersion : unsigned char {
    dropped,  // gone with the write
    // Kept beside it as "<name>.tmp", which the next write fills in place before the two
    // names swap: a file rewritten every bout reuses its storage instead of freeing it
    // and taking new. Not for a version that must be gone, such as a run that has ended.
    kept,
};

// Writes `text` to `path` atomically; false (and the old file untouched) on failure,
// with the failing step and the system's reason in `why` when it is given.
bool atomic_write(const std::filesystem::path& path, const std::string& text, std::string* why = nullptr,
                  OldVersion old = OldVersion::dropped);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace fief
