#include "core/save/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fief {

namespace {
// Swaps the names `a` and `b` in one step; false (errno set) if the system cannot.
bool exchange_names(const std::filesystem::path& a, const std::filesystem::path& b) {
#if defined(__linux__) && defined(SYS_renameat2)
    constexpr unsigned exchange = 1u << 1;  // RENAME_EXCHANGE
    return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), exchange) == 0;
#else
    (void)a;
    (void)b;
    errno = ENOSYS;
    return false;
#endif
}

// Fails with the reason of the last system call; the temporary file, if any, goes.
bool failed(std::string* why, const char* step, int err, const std::filesystem::path* tmp = nullptr) {
    if (why) *why = std::string(step) + ": " + std::strerror(err);
    if (tmp) ::unlink(tmp->c_str());
    return false;
}
}  // namespace

bool atomic_write(const std::filesystem::path& path, const std::string& text, std::string* why,
                  OldVersion old) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto tmp = path;
    tmp += ".tmp";
    // Only a plain file is swapped out: whatever else stands at the path (a folder, a link)
    // is replaced, or refused, as by a rename.
    struct stat now {};
    const bool keep = old == OldVersion::kept && ::lstat(path.c_str(), &now) == 0 && S_ISREG(now.st_mode);
    // A kept spare is written over in place: its storage is reused, not freed and taken anew.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (keep ? 0 : O_TRUNC), 0600);
    if (fd < 0) return failed(why, "open", errno);
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return failed(why, "write", err, &tmp);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (keep && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) {
        const int err = errno;
        ::close(fd);
        return failed(why, "truncate", err, &tmp);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return failed(why, "fsync", err, &tmp);
    }
    if (::close(fd) != 0) return failed(why, "close", errno, &tmp);
    // The two names swap in one step, so the old version becomes the spare; on a file
    // system that cannot swap (or if the old file went meanwhile) the new one is renamed.
    bool swapped = false;
    if (keep) {
        swapped = exchange_names(tmp, path);
        if (!swapped && errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return failed(why, "rename", errno, &tmp);
    }
    if (!swapped && std::rename(tmp.c_str(), path.c_str()) != 0) return failed(why, "rename", errno, &tmp);
    // The new name is only durable once the folder itself is on disk: without this a power
    // cut right after the rename can bring back the old file, or none at all.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace fief
