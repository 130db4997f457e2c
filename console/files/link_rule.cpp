// Following links by the rule of their owners.
#include "console/files/link_rule.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

namespace console {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int link_limit = 40;

// Returns an empty path on failure, with errno set for the caller to report.
std::filesystem::path link_target(const std::filesystem::path& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    // readlink cuts a long target without an error, so a completely filled buffer counts as too
    // long.
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
        errno = length < 0 ? errno : ENAMETOOLONG;
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next = target;
    // A relative target counts from the link's own folder: /a/b pointing to "c" gives /a/c.
    return next.is_absolute() ? next : link.parent_path() / next;
}

// One link that fails the test refuses the whole chain; with no links the answer is true, whoever
// owns the file.
bool trusted(const std::vector<uid_t>& link_owners, uid_t target_owner) {
    const uid_t user = ::geteuid();
    for (const uid_t owner : link_owners) {
        if (owner != user && owner != target_owner) {
            return false;
        }
    }
    return true;
}

LinkedFile broken(int error) {
    LinkedFile linked;
    linked.outcome = LinkedFile::Outcome::broken;
    linked.error = error;
    return linked;
}

}  // namespace

LinkedFile follow_links(const std::filesystem::path& path) {
    LinkedFile linked;
    std::vector<uid_t> link_owners;
    std::filesystem::path place = path;
    // Hops 0 to 40 allow 40 links and then a look at the file itself; a 41st link ends in ELOOP.
    for (int hop = 0; hop <= link_limit; ++hop) {
        struct stat status {};
        if (::lstat(place.c_str(), &status) != 0) {
            // Only the path asked for can be absent; a missing target at a later hop is a broken
            // link.
            if (hop == 0 && errno == ENOENT) {
                return linked;
            }
            return broken(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            // The owners can be judged only here, once the final file's owner is known.
            linked.outcome = trusted(link_owners, status.st_uid) ? LinkedFile::Outcome::found
                                                                 : LinkedFile::Outcome::refused;
            linked.path = place;
            linked.status = status;
            return linked;
        }
        link_owners.push_back(status.st_uid);
        place = link_target(place);
        if (place.empty()) {
            return broken(errno);
        }
    }
    return broken(ELOOP);
}

bool still_named(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    // Inode numbers repeat across file systems, so the device must match too; a failed call gives
    // false.
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace console
