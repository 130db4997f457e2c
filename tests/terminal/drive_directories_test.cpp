// The folders of drives a: to h: in the terminal.
#include "console/terminal/drive_directories.h"

#include <gtest/gtest.h>

namespace console {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(DriveDirectories, FromTheEnvironment) {
    const struct {
        const char* name;
        DriveSources sources;
        Paths drives;
    } cases[] = {
        {"defaults under the home folder",
         {"/opt/tutor/bin", std::nullopt, std::nullopt, "/home/ann"},
         {".", "/opt/tutor/bin", "/home/ann/.local/share/keyhaven", "/usr/local/share/keyhaven",
          "/usr/share/keyhaven", "", "", ""}},
        {"variables set",
         {"/bin", "/data", "/a:/b", "/home/ann"},
         {".", "/bin", "/data/keyhaven", "/a/keyhaven", "/b/keyhaven", "", "", ""}},
        {"empty and relative entries count as unset",
         {"/bin", "", "::rel/dir:/a:", "/home/ann"},
         {".", "/bin", "/home/ann/.local/share/keyhaven", "/a/keyhaven", "", "", "", ""}},
        {"relative data home, no home: no drive c:",
         {"", "data", "/a", std::nullopt},
         {".", "", "", "/a/keyhaven", "", "", "", ""}},
        {"more system folders than drives: the first five",
         {"/bin", "/d", "/1:/2:/3:/4:/5:/6:/7", "/h"},
         {".", "/bin", "/d/keyhaven", "/1/keyhaven", "/2/keyhaven", "/3/keyhaven", "/4/keyhaven",
          "/5/keyhaven"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drive_directories("keyhaven", c.sources), c.drives);
    }
}

TEST(DriveDirectories, DriveBIsTheFolderOfThisProgram) {
    const auto sources = drive_sources_of_this_process();
    EXPECT_TRUE(std::filesystem::exists(sources.program_folder / "terminal_tests"));
}

}  // namespace
}  // namespace console
