// The lock over fcntl's open-file-description locks: released by closing
// the descriptor, and by the system when the program ends in any way, so a
// stopped run never leaves it held. Unlike the older fcntl locks it is not
// lost when the program closes another descriptor of the same file.
#include "console/files/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files/link_rule.h"

namespace console {

namespace {

// A file replaced again and again while it is being locked: a caller that
// does not wait finds it busy after this many rounds.
constexpr int replaced_rounds = 8;

Descriptor open_for_lock(const std::filesystem::path& path, int& failure) {
    Descriptor descriptor(
        ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.is_open()) {
        failure = errno;
        return descriptor;
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = EINVAL;
        return Descriptor();
    }
    return descriptor;
}

int lock_descriptor(int descriptor, LockWait wait) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;  // from the start, l_len 0: the whole file, whatever it grows to
    const int command = wait == LockWait::until_free ? F_OFD_SETLKW : F_OFD_SETLK;
    int result = 0;
    do {
        result = ::fcntl(descriptor, command, &range);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path, LockWait wait) {
    for (int round = 0; wait == LockWait::until_free || round < replaced_rounds; ++round) {
        Descriptor descriptor = open_for_lock(path, m_failure);
        if (!descriptor.is_open()) {
            return;
        }
        const int error = lock_descriptor(descriptor.get(), wait);
        if (error == 0 && still_named(descriptor.get(), path)) {
            m_descriptor = std::move(descriptor);
            return;
        }
        if (error != 0) {
            m_busy = error == EAGAIN || error == EACCES;
            m_failure = m_busy ? 0 : error;
            return;
        }
    }
    m_busy = true;
}

}  // namespace console
