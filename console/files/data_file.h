// What a data file of the programs may be, and where it is found. Only a
// regular file is a data file: a FIFO, a device or a socket in its place
// would hold an open or a read for ever, or feed it without end, so it is
// opened without waiting and let go at once. In a folder the file's own
// name comes first; when it is absent, a name that differs from it only in
// case stands for it (files copied from a PC disk, "KEYHAVEN.FIL").
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/files/descriptor.h"

namespace console {

// Why a data file could not be opened.
enum class DataFileFailure {
    none,
    missing,      // no such file, or it cannot be read
    not_regular,  // a folder, FIFO, device or socket stands in its place
};

// Whether the open follows a symbolic link that stands under the file's
// own name: a caller that followed the links by their owners' rule
// already (link_rule.h) opens what it found, and a link come meanwhile is
// "not_regular".
enum class FinalLink { follow, refuse };

// A data file open for reading; closed when it goes.
class DataFile {
  public:
    explicit DataFile(const std::filesystem::path& path, FinalLink link = FinalLink::follow);
    // The file that `descriptor` holds open, read from its start; the
    // descriptor is the DataFile's from now on. A file locked for its
    // rewrite is read through a copy of the lock's descriptor, never
    // through its path again.
    static DataFile adopting(int descriptor);

    bool is_open() const { return m_descriptor.is_open(); }
    DataFileFailure failure() const { return m_failure; }
    // The size the file system gives (a sparse file counts in full).
    std::uintmax_t size() const { return static_cast<std::uintmax_t>(m_status.st_size); }

    // The next bytes into `buffer`: how many were read, 0 at the end of the
    // file; nullopt when the read fails.
    std::optional<std::size_t> read_some(std::span<unsigned char> buffer);

  private:
    DataFile() = default;
    void adopt(Descriptor descriptor);

    Descriptor m_descriptor;
    DataFileFailure m_failure = DataFileFailure::missing;
    struct stat m_status {};
};

enum class ReadOutcome { complete, too_large, failed };

// Reads the whole file into `data` when it holds at most `limit` bytes.
// A larger file is not read past the limit: its size alone may tell, and a
// file whose size says nothing (as in /proc) is read to one byte beyond.
ReadOutcome read_up_to(DataFile& file, std::size_t limit, std::vector<unsigned char>& data);

// Whether something stands under `path` (a file of any kind, or an entry
// that cannot be looked at); false only when nothing does.
bool entry_present(const std::filesystem::path& path);

// The path under which `name` is found in `folder`: `folder / name` when
// such an entry is there; else the first entry, in byte order of the
// names, whose name differs from `name` only in the case of its letters;
// else `folder / name`, which then names nothing yet. An empty folder path
// names no folder, and nullopt comes back.
std::optional<std::filesystem::path> find_data_file(const std::filesystem::path& folder,
                                                    std::string_view name);

}  // namespace console
