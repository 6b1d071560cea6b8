#include "platform/core/DurableFile.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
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

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the result (a failed close can be the first sign of a lost write).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// This write's temporary file: created exclusively under a random name beside the
// target, so no other writer shares it and a planted file or symlink is never
// opened; removed again unless it was renamed over the target.
class Temporary {
public:
    ~Temporary() {
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    // Sets `fd` to the new file, open for writing; "" or what went wrong.
    std::string Create(const std::string& target, mode_t mode, int& fd) {
        thread_local std::mt19937_64 rng{std::random_device{}()};
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[24];
            std::snprintf(suffix, sizeof suffix, ".tmp-%012" PRIx64,
                          static_cast<uint64_t>(rng() & 0xffffffffffffU));
            std::string name = target + suffix;
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                name_ = std::move(name);
                return {};
            }
            if (errno != EEXIST) return Errno("cannot create a temporary file for " + target);
        }
        return "cannot create a temporary file for " + target + ": every name tried was taken";
    }
    const std::string& name() const { return name_; }
    // The temporary now stands under the target's name: nothing to remove.
    void Renamed() { name_.clear(); }

private:
    std::string name_;
};

std::string WriteAll(int fd, std::string_view bytes, const std::string& name) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno("cannot write " + name);
        }
        written += static_cast<size_t>(n);
    }
    return {};
}

// Makes the rename itself durable.
std::string SyncFolder(const std::string& folder, const std::string& path) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return Errno("cannot open the folder " + folder + " to sync " + path);
    // EINVAL: this file system does not sync folders; there is nothing more to do.
    if (::fsync(dir.get()) != 0 && errno != EINVAL)
        return Errno("cannot sync the folder " + folder + " after replacing " + path);
    return {};
}
}  // namespace

std::string WriteFileDurably(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = replacing ? old.st_mode & 07777 : 0644;

    Temporary temp;
    int created = -1;
    if (std::string error = temp.Create(path, mode, created); !error.empty()) return error;
    Descriptor fd(created);
    if (std::string error = WriteAll(fd.get(), bytes, temp.name()); !error.empty()) return error;
    // The umask may have narrowed the bits the old file had.
    if (replacing && ::fchmod(fd.get(), mode) != 0) return Errno("cannot set the mode of " + temp.name());
    // The data and the size are what a crash must not lose; the file's times may go.
    if (::fdatasync(fd.get()) != 0) return Errno("cannot flush " + temp.name());
    if (fd.Close() != 0) return Errno("cannot close " + temp.name());
    if (::rename(temp.name().c_str(), path.c_str()) != 0) return Errno("cannot replace " + path);
    temp.Renamed();
    return SyncFolder(FolderOf(path), path);
}

FileRead ReadWholeFile(const std::string& path, std::string& out, size_t limit) {
    out.clear();
    const auto failed = [&](std::string error) {
        out.clear();
        out.shrink_to_fit();
        return FileRead{FileRead::Outcome::Failed, std::move(error)};
    };
    // Not blocking, so that a FIFO where a file should be cannot hang the game.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {FileRead::Outcome::Missing, path + " does not exist"};
        return failed(Errno("cannot open " + path));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failed(Errno("cannot open " + path));
    if (!S_ISREG(st.st_mode)) return failed(path + " is not a regular file");
    const auto tooLarge = [&] {
        return failed(path + " is larger than the limit of " + std::to_string(limit) + " bytes");
    };
    if (static_cast<uintmax_t>(st.st_size) > limit) return tooLarge();
    out.reserve(static_cast<size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(Errno("cannot read " + path));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > limit) return tooLarge();
        out.append(chunk, static_cast<size_t>(n));
    }
    return {};
}

}  // namespace platform
