// A temporary folder of a test's own, made under a name that no one else
// holds (mkdtemp), and a folder's mode for a while. A name made of the process id alone would meet
// the leftovers of an earlier run once the id comes round again, and those may belong to another
// user, who alone can remove them.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace test_support {

inline std::filesystem::path unique_temp_folder(std::string_view prefix) {
    std::string name =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make a temporary folder", name,
                                                std::error_code(errno, std::generic_category()));
    }
    return name;
}

// A folder's mode for a part of a test, and back to 755 at its end: a
// folder that its owner may not read or write could not be removed.
class FolderMode {
  public:
    FolderMode(std::filesystem::path folder, std::filesystem::perms mode)
        : m_folder(std::move(folder)) {
        std::filesystem::permissions(m_folder, mode);
    }
    ~FolderMode() { std::filesystem::permissions(m_folder, std::filesystem::perms(0755)); }
    FolderMode(const FolderMode&) = delete;
    FolderMode& operator=(const FolderMode&) = delete;

  private:
    std::filesystem::path m_folder;
};

}  // namespace test_support
