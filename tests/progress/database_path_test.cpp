// The database's folder from a state folder too long for the system: told
// at once, before any folder of it is made, in a line a person reads.
#include "progress/store/database_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/temp_folder.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

TEST(DatabasePathLength, StateFolderTooLongIsToldBeforeAnyFolderIsMade) {
    const fs::path base = test_support::unique_temp_folder("database-path");
    std::string state = base.string();
    while (state.size() < 6000) {
        state += "/" + std::string(250, 's');
    }
    const std::optional<fs::path> file = database_path(state.c_str(), "/home/ann");
    ASSERT_TRUE(file);
    std::string why;
    EXPECT_FALSE(prepare_database_file(*file, why));
    EXPECT_TRUE(fs::is_empty(base)) << "folders were made";
    EXPECT_TRUE(why.ends_with(": File name too long")) << why;
    EXPECT_LE(why.size(), 120u) << why;
    EXPECT_TRUE(why.starts_with("cannot create " + base.string().substr(0, 10))) << why;
    EXPECT_NE(why.find("...sss"), std::string::npos) << why;
    EXPECT_NE(why.find("/typing-tutors/progress.db:"), std::string::npos) << why;
    fs::remove_all(base);
}

}  // namespace
}  // namespace progress
