// Whole-file writes that never leave a torn file: temporary file, flush, rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fief {

// Writes `text` to `path` atomically; false (and the old file untouched) on failure,
// with the failing step and the system's reason in `why` when it is given.
bool atomic_write(const std::filesystem::path& path, const std::string& text, std::string* why = nullptr);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace fief
