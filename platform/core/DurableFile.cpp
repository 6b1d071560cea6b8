#include "platform/core/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

std::string WriteFileDurably(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot create " + temp);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string err = Errno("cannot write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return err;
        }
        written += static_cast<size_t>(n);
    }
    // The data and the size are what a crash must not lose; the file's times may go.
    if (::fdatasync(fd) != 0) {
        const std::string err = Errno("cannot flush " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return err;
    }
    if (::close(fd) != 0) {
        const std::string err = Errno("cannot close " + temp);
        ::unlink(temp.c_str());
        return err;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string err = Errno("cannot replace " + path);
        ::unlink(temp.c_str());
        return err;
    }
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Large reads into a buffer of about the file's size: streaming through a
    // stringstream costs twenty times as much for a save of a megabyte or two.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    out.clear();
    if (!ec) out.reserve(static_cast<size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        out.append(chunk, static_cast<size_t>(in.gcount()));
    return true;
}

}  // namespace platform
