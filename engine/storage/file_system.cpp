/*
 * Wraps POSIX calls and std::filesystem into file helpers that turn failures into IOException with
 * the path in the message. Reads go through one opener that accepts regular files only, then
 * through one bounded loop. Writes fill a temporary beside the target and rename it into place,
 * and a separate clean-up recognises such temporaries by their name, so the naming scheme is
 * shared between the two. Guarded deletion rests on comparing fully resolved paths component by
 * component. The only state kept between calls is the per-process token and the counter used in
 * temporary names.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) {
    return std::system_category().message(err);
}

// Takes the error number as a value, so a caller can save errno before clean-up calls overwrite
// it.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " '" + path + "': " + ErrnoText(err));
}

// Closes on scope exit unless released.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        // A negative value means the descriptor was already closed through Close().
        if (_fd >= 0) ::close(_fd);
    }
    int get() const { return _fd; }
    // Closes now and reports the close error (0 when none).
    int Close() {
        int fd = _fd;
        // Cleared before closing, so the destructor cannot close the same number again, which by
        // then might belong to another open file.
        _fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// Returns a descriptor that the caller owns. The failure paths after a successful open close it
// before throwing.
int OpenForRead(const std::string& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; cleared again for regular files.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) throw IOException("Could not find file '" + path + "'.");
        Fail("Cannot open", path, err);
    }
    struct stat st {};
    // Inspects the open descriptor rather than the path, so the file that is checked is the file
    // that is read.
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        Fail("Cannot inspect", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IOException("Cannot read '" + path + "': not a regular file");
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

[[noreturn]] void TooLarge(const std::string& path, std::size_t maxBytes) {
    throw FileTooLargeException("Cannot read '" + path + "': larger than the limit of " +
                                std::to_string(maxBytes) + " bytes");
}

// read() that retries when interrupted; -1 with errno set on failure.
ssize_t ReadSome(int fd, void* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

template <class Buffer>
Buffer ReadWhole(const std::string& path, std::size_t maxBytes) {
    Fd fd(OpenForRead(path));
    struct stat st {};
    // A size of 0 proves nothing, since some special file systems report it for files with
    // content; the loop below still applies the bound.
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
        if (static_cast<std::uint64_t>(st.st_size) > maxBytes) TooLarge(path, maxBytes);
    }
    Buffer out;
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    // out.size() never exceeds maxBytes, because a chunk is appended only after it fits, so the
    // subtraction below cannot wrap. With a limit of 5 and 3 bytes held, a chunk of 3 is refused
    // because only 2 are left.
    for (;;) {
        ssize_t n = ReadSome(fd.get(), chunk, sizeof chunk);
        if (n < 0) Fail("Cannot read", path, errno);
        if (n == 0) break;
        // A file that grows while being read is held to the same bound.
        if (static_cast<std::size_t>(n) > maxBytes - out.size()) TooLarge(path, maxBytes);
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

constexpr const char* TempMarker = ".tmp-";

// A random token per process (new after fork), so temporaries of an earlier run that had the same
// pid are told apart from this run's.
std::string ProcessToken() {
    static std::mutex mutex;
    static pid_t cachedPid = -1;
    static std::string token;
    std::lock_guard lock(mutex);
    // A forked child inherits the cached token but has another pid, so it draws a new one here.
    if (cachedPid != ::getpid()) {
        cachedPid = ::getpid();
        std::random_device rd;
        std::uint64_t v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
        // Sixteen hex digits and the terminating NUL.
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
        token = std::to_string(cachedPid) + "-" + buf;
    }
    return token;
}

// 0 on success, else the errno of the failing write.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // write() may accept only part of the data. If it takes 60 of 100 bytes, the next round offers
    // the remaining 40.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Normalised absolute form with symbolic links resolved as far as the path exists. ".." is
// folded first, so no unresolved link can hide behind a missing folder and a "..".
bool Canonical(const std::string& path, fs::path& out) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(path), ec);
    if (ec) return false;
    // Links are resolved in the part of the path that exists, and the missing rest is appended, so
    // a path not yet created can be judged too.
    out = fs::weakly_canonical(abs.lexically_normal(), ec);
    if (ec) return false;
    out = out.lexically_normal();
    return true;
}

std::vector<fs::path> Components(const fs::path& p) {
    std::vector<fs::path> parts;
    for (const auto& c : p)
        if (!c.empty()) parts.push_back(c);
    return parts;
}

}  // namespace

void FileSystem::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    if (ec) throw IOException("Cannot create folder '" + path + "': " + ec.message());
    // Confirms that a folder really stands at the path, whatever create_directories reported about
    // an existing entry.
    if (!fs::is_directory(fs::path(path), ec))
        throw IOException("Cannot create folder '" + path + "': a file of that name exists");
}

bool FileSystem::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

std::string FileSystem::ReadAllText(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<std::string>(path, maxBytes);
}

int FileSystem::RemoveStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    fs::directory_iterator it(fs::path(dir), ec), end;
    if (ec) return 0;
    // The prefix covers marker, pid and random token, so a leftover that merely has the same pid
    // does not match it.
    const std::string own = std::string(TempMarker) + ProcessToken() + "-";
    int removed = 0;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        // The last marker counts, because the target's own name may contain ".tmp-" as well.
        const auto marker = name.rfind(TempMarker);
        // A marker at position 0, as in ".tmp-12", means there is no target name in front of it,
        // so the entry is left alone.
        if (name.size() < 2 || name[0] != '.' || marker == std::string::npos || marker == 0) continue;
        const std::size_t after = marker + std::string_view(TempMarker).size();
        // The token starts with the pid, hence a digit. ".hidden.tmp-notes" fails this test and is
        // kept.
        if (after >= name.size() || name[after] < '0' || name[after] > '9') continue;
        // May belong to a write still running on another thread of this process.
        if (name.compare(marker, own.size(), own) == 0) continue;
        std::error_code typeEc;
        // is_regular_file() follows links, so links need the second test to be left alone.
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        // A file that cannot be removed is simply not counted.
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string FileSystem::MoveAside(const std::string& path, const std::string& suffix) {
    // RENAME_NOREPLACE makes the check for a free name and the rename one step. A taken name gives
    // EEXIST and the next number is tried, so with ".damaged-1" present the result is
    // ".damaged-2".
    for (std::uint64_t n = 1;; ++n) {
        const std::string candidate = path + suffix + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0)
            return candidate;
        int err = errno;
        if (err == EEXIST) continue;
        if (err != EINVAL && err != ENOSYS) Fail("Cannot move aside", path, err);
        // No RENAME_NOREPLACE on this file system: check, then rename.
        std::error_code ec;
        // Looks at the entry itself, so a dangling link also counts as a taken name.
        if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) Fail("Cannot move aside", path, errno);
        return candidate;
    }
}

std::string FileSystem::KindOf(const std::string& path) {
    struct stat st {};
    // A parent that is a regular file gives ENOTDIR rather than ENOENT, and so "unreadable".
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? "missing" : "unreadable";
    if (S_ISREG(st.st_mode)) return "regular";
    if (S_ISDIR(st.st_mode)) return "folder";
    return "other";
}

void FileSystem::WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    const fs::path target(path);
    // A path such as "saves/" ends in a separator and has no file name.
    if (!target.has_filename()) throw IOException("Cannot write '" + path + "': no file name");
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A fresh temporary in the same folder, so the rename stays on one file system.
    std::string tmp;
    int fd = -1;
    // The name is cut so that a target name near the length limit still has a temporary. The token
    // is fresh per process, so only this process's own writes can collide; those
    // remove their temporary before returning, whatever happens.
    static std::atomic<std::uint64_t> counter{0};
    // For "slot.save" the name starts ".slot.save.tmp-". RemoveStaleTemporaries relies on the
    // leading dot, the marker and the pid's digits, so the two must change together.
    const std::string stem = (dir / ("." + target.filename().string().substr(0, 100) + TempMarker)).string() +
                             ProcessToken() + "-";
    // O_EXCL refuses an existing file, and the counter then moves on to the next name. Other
    // errors end the write.
    while (fd < 0) {
        tmp = stem + std::to_string(counter.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) Fail("Cannot create a temporary file for", path, errno);
    }

    Fd file(fd);
    // Fail never returns, so neither does this. The error number arrives as an argument and
    // survives the close and unlink.
    auto abandon = [&](const std::string& what, int err) {
        file.Close();
        ::unlink(tmp.c_str());
        Fail(what, path, err);
    };
    // Keep the permissions of the file being replaced.
    struct stat old {};
    // The temporary is opened with mode 0644, less the umask, which stays in force when there is
    // no old file.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(file.get(), old.st_mode & 07777);

    if (int err = WriteAll(file.get(), bytes.data(), bytes.size())) abandon("Cannot write", err);
    // Must come before the rename. Otherwise a crash could leave the target's name on data that
    // never reached the disk.
    if (::fsync(file.get()) != 0) abandon("Cannot flush", errno);
    // Some file systems report a failed write only at close, so the result is checked while the
    // old target is still in place.
    if (int err = file.Close()) {
        ::unlink(tmp.c_str());
        Fail("Cannot write", path, err);
    }
    // The rename swaps the name in one step, so a reader opening the target gets either the old or
    // the new content.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        Fail("Cannot replace", path, err);
    }
    // Make the rename itself durable; the data is already safe, so this is best effort.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void FileSystem::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    WriteAllBytesAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FileSystem::DeleteFile(const std::string& path) {
    struct stat st {};
    // lstat judges the link itself: a link to a folder is unlinked, and the folder stays.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        Fail("Cannot delete", path, errno);
    }
    if (S_ISDIR(st.st_mode)) throw IOException("Cannot delete '" + path + "': it is a folder");
    // The file may vanish between the two calls, which still leaves the wanted result.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("Cannot delete", path, errno);
}

std::vector<std::string> FileSystem::EnumerateFiles(const std::string& dir, bool recursive) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(dir), ec))
        throw IOException("Could not find a part of the path '" + dir + "'.");
    std::vector<std::string> files;
    // Serves both iterator types; a default-constructed one marks the end. If opening the folder
    // failed, the iterator is already at the end and the shared ec is reported after the loop.
    auto visit = [&](auto iterator) {
        for (auto it = iterator; it != decltype(iterator){}; it.increment(ec)) {
            if (ec) break;
            std::error_code fileEc;
            if (it->is_regular_file(fileEc)) files.push_back(it->path().string());
        }
    };
    if (recursive)
        visit(fs::recursive_directory_iterator(fs::path(dir), fs::directory_options::none, ec));
    else
        visit(fs::directory_iterator(fs::path(dir), ec));
    if (ec) throw IOException("Cannot list folder '" + dir + "': " + ec.message());
    // Directory order is unspecified. Bytewise sorting puts "B.save" before "a.save".
    std::sort(files.begin(), files.end());
    return files;
}

void FileSystem::CopyFile(const std::string& from, const std::string& to) {
    // The source is opened first, so a missing source never creates a target.
    Fd src(OpenForRead(from));
    struct stat st {};
    ::fstat(src.get(), &st);
    // O_EXCL makes the no-overwrite check and the creation one step.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        if (errno == EEXIST) throw IOException("The file '" + to + "' already exists.");
        Fail("Cannot create", to, errno);
    }
    Fd dst(out);
    // Defined only once this call has created the target, so the unlink cannot hit a file that was
    // there before.
    auto abandon = [&](const std::string& what, const std::string& which, int err) {
        dst.Close();
        ::unlink(to.c_str());
        Fail(what, which, err);
    };
    std::uint8_t chunk[1 << 16];
    for (;;) {
        ssize_t n = ReadSome(src.get(), chunk, sizeof chunk);
        if (n < 0) abandon("Cannot read", from, errno);
        if (n == 0) break;
        if (int err = WriteAll(dst.get(), chunk, static_cast<std::size_t>(n)))
            abandon("Cannot write", to, err);
    }
    if (int err = dst.Close()) {
        ::unlink(to.c_str());
        Fail("Cannot write", to, err);
    }
}

void FileSystem::MoveDirectory(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(from), ec))
        throw IOException("Could not find a part of the path '" + from + "'.");
    // rename() would silently replace an empty folder, so an existing target is refused first. A
    // dangling link counts as existing, and a failed inspection is refused too.
    if (fs::symlink_status(fs::path(to), ec).type() != fs::file_type::not_found)
        throw IOException("Cannot move '" + from + "' to '" + to +
                          "': " + (ec ? ec.message() : std::string("the target already exists.")));
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int err = errno;
        throw IOException("Cannot move '" + from + "' to '" + to + "': " + ErrnoText(err));
    }
}

void FileSystem::DeleteDirectoryRecursive(const std::string& root, const std::string& path) {
    fs::path target;
    if (!IsInside(root, path) || !Canonical(path, target))
        throw IOException("Refusing to delete '" + path + "': not strictly inside '" + root + "'");
    // The resolved folder is the one that was checked, so it is the one deleted.
    std::error_code ec;
    auto st = fs::symlink_status(target, ec);
    // Tested before ec, because a missing path may also set ec.
    if (st.type() == fs::file_type::not_found) return;
    if (ec) throw IOException("Cannot inspect '" + path + "': " + ec.message());
    if (!fs::is_directory(st)) throw IOException("Cannot delete '" + path + "': not a folder");
    fs::remove_all(target, ec);  // links inside are removed, never followed
    if (ec) throw IOException("Cannot delete '" + path + "': " + ec.message());
}

bool FileSystem::IsSafePathSegment(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    // The explicit length 3 keeps the NUL in the set, which would otherwise end the literal.
    // Absolute names are refused through their '/'.
    return s.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool FileSystem::IsInside(const std::string& root, const std::string& path) {
    fs::path r, p;
    if (!Canonical(root, r) || !Canonical(path, p)) return false;
    auto rc = Components(r), pc = Components(p);
    // Equal length would at best be root itself, hence "strictly inside"; the check also keeps
    // std::equal within pc. Whole components are compared, so "/t/root2/x" does not count as
    // inside "/t/root", while "/t/root/x" does.
    if (pc.size() <= rc.size()) return false;
    return std::equal(rc.begin(), rc.end(), pc.begin());
}

}  // namespace Engine
