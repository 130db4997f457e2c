// The file system's kind by the type number statfs gives.
#include "progress/store/file_system.h"

#include <sys/vfs.h>

#include <algorithm>
#include <array>

namespace progress {

namespace {

// The type numbers of linux/magic.h (and the kernel's SMB2 and CIFS
// clients), kept here so that no kernel header is needed.
constexpr std::array<long, 5> network_magics = {
    0x6969,      // NFS_SUPER_MAGIC
    0x517B,      // SMB_SUPER_MAGIC
    0xFF534D42,  // CIFS_MAGIC_NUMBER
    0xFE534D42,  // SMB2_MAGIC_NUMBER
    0x65735546,  // FUSE_SUPER_MAGIC
};

}  // namespace

FileSystemKind file_system_kind(long magic) {
    // f_type is a signed word: the high numbers may come negative.
    const long type = magic & 0xFFFFFFFF;
    return std::find(network_magics.begin(), network_magics.end(), type) != network_magics.end()
               ? FileSystemKind::network
               : FileSystemKind::local;
}

FileSystemKind file_system_of(const std::filesystem::path& path) {
    struct statfs status {};
    if (::statfs(path.c_str(), &status) != 0) {
        return FileSystemKind::local;
    }
    return file_system_kind(static_cast<long>(status.f_type));
}

}  // namespace progress
