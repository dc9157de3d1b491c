#pragma once
// Whole-file reading and writing for settings files: reads are bounded, so a
// damaged or foreign file never makes the programs allocate without limit,
// and writes go through a temporary file beside the target that is renamed
// over it only when everything was written, so a crash never leaves a
// half-written file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The largest settings file the programs read (ini files, the registry file).
inline constexpr size_t kMaxSettingsFileSize = 4u << 20;

enum class FileReadResult {
  ok,
  missing,   // no such file
  tooLarge,  // larger than the limit
  failed,    // not a regular file, or a read error
};

// Reads the whole file at a native path into bytes (empty unless ok).
FileReadResult ReadFileBounded(const std::string& path, std::string& bytes,
                               size_t maxBytes = kMaxSettingsFileSize);

// Replaces the file at a native path with the bytes: written to a new
// owner-only temporary file in the same folder (".<name>.XXXXXX", locked
// with flock while it is written), flushed to disk, given the owner and the
// group of the file it replaces as far as the user may give them (the group
// alone, or neither, otherwise), then its rights, and renamed over the
// target. On failure the temporary file is removed, the target is as it
// was, errno tells why and the answer is FALSE.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whether the file's permission bits give no write permission to the class
// the running user falls in (its owner, a member of its group, or anybody
// else): such a file is read-only, as an editor judges it, even where the
// folder would let a save replace it. Root, whom the bits do not hold back,
// is kept off a file that no class may write (r--r--r--). FALSE for a
// missing file.
bool IsWriteProtected(const std::string& path);

// Removes the temporary files of WriteFileAtomically for the file at a
// native path that a killed write left behind: the user's own regular files
// of its name pattern that no write holds locked. The number removed.
int RemoveLeftoverTempFiles(const std::string& path);

// What identifies one version of a file on disk: a rename over it changes
// the inode, a write in place the size or modification time.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp GetFileStamp(const std::string& path);
