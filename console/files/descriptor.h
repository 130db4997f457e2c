// An open file descriptor with one owner, who closes it, and the write of a
// whole buffer to a descriptor.
#pragma once

#include <cstddef>
#include <span>

namespace console {

// Owns the descriptor it is given (none: -1) and closes it when it goes or
// is given another. Moved, it leaves none behind.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : m_descriptor(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset(other.release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool is_open() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }
    // Gives the descriptor up without closing it.
    int release();
    // Closes the one held, and holds `descriptor` from now on.
    void reset(int descriptor = -1);

  private:
    int m_descriptor = -1;
};

// Writes all of `bytes`, again after a signal or a part written; false,
// with errno set, when a write fails or writes nothing.
bool write_all(int descriptor, std::span<const std::byte> bytes);

}  // namespace console
