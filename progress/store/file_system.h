// What kind of file system holds a database, for the choice of its
// journal. SQLite's write-ahead log keeps its index in memory that every
// connection maps from the "-shm" file, which works only where all of them
// run on the machine that holds the file: on a file system reached over
// the network (NFS, SMB/CIFS) or through a user-space server (FUSE) it
// would let two machines' writers damage the file. There the database
// keeps the rollback journal, which needs only the file system's locks.
#pragma once

#include <filesystem>

namespace progress {

enum class FileSystemKind { local, network };

// The kind of file system that holds `path` (statfs); a path that cannot be
// looked at counts as local, as SQLite would find out for itself.
FileSystemKind file_system_of(const std::filesystem::path& path);

// The kind of the file system whose statfs type (f_type) is `magic`.
FileSystemKind file_system_kind(long magic);

// Who tells the kind: file_system_of, or a test's stand-in.
using FileSystemProbe = FileSystemKind (*)(const std::filesystem::path& path);

}  // namespace progress
