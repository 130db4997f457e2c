// The lock on a file: taken through a descriptor open for writing, so that
// a folder the user may not read (mode 711 or 733) is no hindrance; never
// through a link or on something that is no regular file; and always on
// the file the name holds when the lock is granted, though the file the
// lock was asked for has been replaced by rename meanwhile.
#include "console/files/file_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../support/special_files.h"
#include "../support/temp_folder.h"

namespace console {
namespace {

namespace fs = std::filesystem;

class FileLockTest : public ::testing::Test {
  protected:
    ~FileLockTest() override {
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }

    fs::path put(const std::string& name) const {
        std::ofstream(m_folder / name) << "table";
        return m_folder / name;
    }

    fs::path m_folder = test_support::unique_temp_folder("file-lock");
};

ino_t inode_of_descriptor(int descriptor) {
    struct stat status {};
    ::fstat(descriptor, &status);
    return status.st_ino;
}

ino_t inode_of(const fs::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_ino;
}

// Whether some process waits for a lock on the file: a line of /proc/locks
// marked "->" names its inode.
bool someone_waits_for(const fs::path& file) {
    std::ifstream locks("/proc/locks");
    const std::string wanted = ":" + std::to_string(inode_of(file)) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find(wanted) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(FileLockTest, WhatCannotBeLocked) {
    const fs::path table = put("SCORE.DTA");
    fs::create_symlink(table, m_folder / "link");
    test_support::make_special_file(m_folder / "fifo", test_support::FileKind::fifo);
    const struct {
        const char* label;
        fs::path path;
        int failure;
    } cases[] = {
        {"nothing there", m_folder / "absent", ENOENT},
        {"a link, even to a file that could be locked", m_folder / "link", ELOOP},
        {"a FIFO", m_folder / "fifo", EINVAL},
        {"a folder", m_folder, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const FileLock lock(c.path, LockWait::not_at_all);
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.busy());
        EXPECT_EQ(lock.failure(), c.failure);
    }
}

// A shared folder that its owner lets others write or pass but not read:
// the table in it is locked all the same, and a second lock waits.
TEST_F(FileLockTest, FolderThatCannotBeReadHoldsALockableTable) {
    const fs::path table = put("SCORE.DTA");
    fs::permissions(table, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                              fs::perms::others_exec));
    for (const fs::perms mode : {fs::perms(0711), fs::perms(0733)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (test_support::running_as_root()) {
            fs::permissions(m_folder, mode);
        } else {
            fs::permissions(m_folder, mode & ~fs::perms::owner_read);
        }
        EXPECT_EQ(test_support::as_normal_user([&table] {
                      const FileLock first(table, LockWait::not_at_all);
                      const FileLock second(table, LockWait::not_at_all);
                      return std::string(!first.held()    ? "not locked"
                                         : !second.busy() ? "the second lock was not kept out"
                                                          : "");
                  }),
                  "");
        fs::permissions(m_folder, fs::perms::owner_all);
    }
}

// Another program holds the table and replaces it by rename while this one
// waits for the lock; once granted, the lock must be on the new file, or a
// third program locking the new file would write beside this one.
TEST_F(FileLockTest, FileReplacedDuringTheWaitIsLockedAnew) {
    const fs::path table = put("SCORE.DTA");
    auto first = std::make_unique<FileLock>(table);
    ASSERT_TRUE(first->held());
    std::unique_ptr<FileLock> waiting;
    std::thread waiter([&] { waiting = std::make_unique<FileLock>(table); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!someone_waits_for(table) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fs::rename(put("new"), table);
    first.reset();
    waiter.join();
    ASSERT_TRUE(waiting->held());
    EXPECT_EQ(inode_of_descriptor(waiting->descriptor()), inode_of(table));
    EXPECT_TRUE(FileLock(table, LockWait::not_at_all).busy());
}

}  // namespace
}  // namespace console
