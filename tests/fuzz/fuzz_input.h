// The bytes of one fuzz input as a file the readers can open by name: an
// anonymous file in memory, named through /proc/self/fd, so that no run
// touches the disk and every run starts from a fresh file.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

class InputFile {
  public:
    InputFile(const std::uint8_t* data, std::size_t size)
        : m_descriptor(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
        if (m_descriptor < 0) {
            std::abort();
        }
        std::size_t written = 0;
        while (written < size) {
            const ssize_t count = ::write(m_descriptor, data + written, size - written);
            if (count <= 0) {
                std::abort();
            }
            written += static_cast<std::size_t>(count);
        }
    }
    ~InputFile() { ::close(m_descriptor); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::filesystem::path path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

  private:
    int m_descriptor;
};

// Stops the run with a message when a property does not hold, so that
// libFuzzer keeps the input that broke it.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
