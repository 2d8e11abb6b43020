#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vf {

std::FILE* OpenRegularFile(const std::string& path, FileAccess access, std::string* error) {
    static const std::string notRegular = "is not a regular file";
    auto fail = [&](const std::string& reason) -> std::FILE* {
        if (error) *error = reason;
        return nullptr;
    };
    // Non-blocking only for the open itself, so a FIFO answers at once and is then refused by type.
    int flags = (access == FileAccess::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_APPEND) | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.c_str(), flags, 0666);
    struct stat info{};
    if (fd < 0) {
        // A FIFO without a reader refuses a non-blocking writer (ENXIO), a folder any writer.
        int reason = errno;
        return fail(stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) ? notRegular : std::strerror(reason));
    }
    if (fstat(fd, &info) != 0) {
        std::string reason = std::strerror(errno);
        close(fd);
        return fail(reason);
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return fail(notRegular);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, access == FileAccess::Read ? "rb" : "ab");
    if (!file) {
        std::string reason = std::strerror(errno);
        close(fd);
        return fail(reason);
    }
    return file;
}

} // namespace vf
