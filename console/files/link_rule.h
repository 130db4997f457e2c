// Which file a path leads to when the program means to write it. A
// symbolic link on the way is followed only when its owner is the user or
// the owner of the file it leads to, the rule that the kernel's
// protected_symlinks setting applies in sticky folders (and that is off on
// many systems): a link that someone else planted in a folder of theirs,
// pointing at a file of the user's, never leads a write, or a read taken
// for a table, into that file. A link the user made, or one that the
// owner of a shared table set up towards it, is followed.
#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace console {

struct LinkedFile {
    enum class Outcome {
        found,    // `path` is the file at the end of the links, no link itself
        absent,   // nothing stands under the path asked for
        broken,   // a link leads nowhere, or round in circles (`error`)
        refused,  // a link on the way belongs to someone the rule does not trust
    };
    Outcome outcome = Outcome::absent;
    std::filesystem::path path;
    struct stat status {};  // of `path`, when found
    int error = 0;          // errno, when broken
};

// Follows the links that `path` itself and each link's target may be (the
// folders on the way are taken as the system finds them).
LinkedFile follow_links(const std::filesystem::path& path);

// Whether the file that `descriptor` holds open is still the one `path`
// names (no link followed): what a caller checks after the open that it
// made without following a link.
bool still_named(int descriptor, const std::filesystem::path& path);

}  // namespace console
