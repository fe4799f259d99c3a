#pragma once
// Synchronous file helpers for saves and settings. Failures throw IOException naming the path.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/base/exceptions.h"

namespace Engine {

// A file refused by a size bound before it was read.
class FileTooLargeException : public IOException {
public:
    using IOException::IOException;
    const char* TypeName() const noexcept override { return "FileTooLargeException"; }
};

class FileSystem {
public:
    // Creates the folder and any missing parents; an existing folder is fine.
    static void CreateDirectory(const std::string& path);
    // Both follow symbolic links and never throw.
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    static constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);
    // Regular files only (a folder, FIFO or device fails at once, without blocking). A file above
    // maxBytes fails without being read (FileTooLargeException).
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path, std::size_t maxBytes = NoLimit);
    static std::string ReadAllText(const std::string& path, std::size_t maxBytes = NoLimit);

    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target. On failure the old file is untouched and the temporary removed. The folder must exist.
    // Temporaries are named ".<file>.tmp-<pid>-<process token>-<n>"; leftovers never block a write.
    static void WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    static void WriteAllTextAtomic(const std::string& path, std::string_view text);

    // Deletes the temporaries that writes of other processes (killed mid-write) left in the folder;
    // those of this process are kept. Returns how many were deleted; never throws.
    static int RemoveStaleTemporaries(const std::string& dir);

    // Renames path to the first free "<path><suffix><n>" (n from 1), never replacing anything, and
    // returns the new name. Works for any kind of file.
    static std::string MoveAside(const std::string& path, const std::string& suffix);

    // "missing", "regular", "folder" or "other" (FIFO, device, socket...); "unreadable" when the
    // path cannot be inspected (a file in place of a parent folder, no permission). Follows links.
    static std::string KindOf(const std::string& path);

    // A missing file is not an error; a folder is.
    static void DeleteFile(const std::string& path);

    // Regular files under the folder (and its sub-folders when recursive; linked folders are not
    // entered), as full paths in byte order.
    static std::vector<std::string> EnumerateFiles(const std::string& dir, bool recursive);

    // Copies one file; fails when the target already exists, leaving it as it was.
    static void CopyFile(const std::string& from, const std::string& to);
    // Renames a folder; the target must not exist.
    static void MoveDirectory(const std::string& from, const std::string& to);

    // Deletes a folder and everything in it, but only when it lies strictly inside root once both
    // are normalised with symbolic links resolved; anything else (root itself, "..", a link out of
    // root) throws and deletes nothing. A missing folder inside root is no error.
    static void DeleteDirectoryRecursive(const std::string& root, const std::string& path);

    // False for "", ".", "..", names holding '/', '\\' or NUL, and absolute names.
    static bool IsSafePathSegment(std::string_view segment);
    // Whether path lies strictly inside root (normalised, symbolic links resolved).
    static bool IsInside(const std::string& root, const std::string& path);
};

}  // namespace Engine
