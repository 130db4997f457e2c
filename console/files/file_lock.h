// An advisory lock that one program holds on a file while it reads, changes
// and rewrites it, which another run may change too.
#pragma once

#include <filesystem>

#include "console/files/descriptor.h"

namespace console {

enum class LockWait { until_free, not_at_all };

// Holds an exclusive lock on the file `path` names for its lifetime. It is
// an open-file-description lock (fcntl F_OFD_SETLK) over the whole file,
// taken through a descriptor open for reading and writing: such a lock
// excludes the other runs on a local file system and on NFS alike, where
// flock, and any lock through a descriptor open only for reading, fails.
// The file is opened without following a link (the caller follows them by
// their owners' rule, see link_rule.h) and must be a regular file.
// A file replaced by rename is a new file, and a lock on the old one would
// guard nothing: the lock counts as held only while the path still names
// the locked file, else the file that now has the name is locked.
class FileLock {
  public:
    explicit FileLock(const std::filesystem::path& path, LockWait wait = LockWait::until_free);
    bool held() const { return m_descriptor.is_open(); }
    // With LockWait::not_at_all: someone else holds it.
    bool busy() const { return m_busy; }
    // Why the lock could not be taken (an errno value: the file cannot be
    // opened for writing, is no regular file, or its file system has no
    // locks); 0 when it is held or busy.
    int failure() const { return m_failure; }
    // The locked file, open for reading and writing, while held.
    int descriptor() const { return m_descriptor.get(); }

  private:
    Descriptor m_descriptor;
    bool m_busy = false;
    int m_failure = 0;
};

}  // namespace console
