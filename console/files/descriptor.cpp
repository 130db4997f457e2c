// Closing descriptors, and writing until all is written.
#include "console/files/descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace console {

int Descriptor::release() {
    return std::exchange(m_descriptor, -1);
}

void Descriptor::reset(int descriptor) {
    // Given the number it already holds, it keeps it open; closing it would leave a dead
    // descriptor here.
    if (m_descriptor >= 0 && m_descriptor != descriptor) {
        ::close(m_descriptor);
    }
    m_descriptor = descriptor;
}

bool write_all(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for a stale value.
            errno = count == 0 ? EIO : errno;
            return false;
        }
        // Of 10 bytes with 4 taken, the next round writes the last 6.
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace console
