// A temporary folder of a test's own, made under a name that no one else
// holds (mkdtemp). A name made of the process id alone would meet the
// leftovers of an earlier run once the id comes round again, and those may
// belong to another user, who alone can remove them.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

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

}  // namespace test_support
