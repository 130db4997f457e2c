// An advisory lock that one program holds while it reads, changes and
// rewrites a file that another run in the same folder may change too.
#pragma once

#include <filesystem>

namespace console {

enum class LockWait { until_free, not_at_all };

// Holds an exclusive advisory lock (flock) on `path` for its lifetime. Lock
// something that is never replaced: a file rewritten by rename gets a new
// inode, and a lock on the old one would guard nothing, so the callers lock
// the folder that holds such a file.
class FileLock {
  public:
    explicit FileLock(const std::filesystem::path& path, LockWait wait = LockWait::until_free);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the path cannot be opened or locked (a file system without
    // locks), or, with LockWait::not_at_all, when someone else holds it.
    bool held() const { return m_descriptor >= 0; }
    // With LockWait::not_at_all: someone else holds it.
    bool busy() const { return m_busy; }

  private:
    int m_descriptor = -1;
    bool m_busy = false;
};

}  // namespace console
