// The folders of drives a: to h: in the terminal.
#include "console/terminal/drive_directories.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace console {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(DriveDirectories, FromTheEnvironment) {
    const struct {
        const char* name;
        // In order: the program's folder, the data home, the colon-separated system folders and
        // the home folder; nullopt stands for one that is not set.
        DriveSources sources;
        // One path for each drive from a: to h:. A drive without a folder is an empty path and the
        // later ones keep their letters: with no usable data home, c: is empty and /a/keyhaven is
        // still d:.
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
    // The list "::rel/dir:/a:" has five entries between its colons, and only /a is absolute, so it
    // alone becomes a drive, d:.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drive_directories("keyhaven", c.sources), c.drives);
    }
}

// Without HOME (a service started with a bare environment), the home is
// the password file's, as the progress database finds it; so is it for a
// HOME that is no absolute path.
TEST(DriveDirectories, HomeFromThePasswordFileWhenHomeIsUnset) {
    const char* set_home = std::getenv("HOME");
    // Copied because setenv and unsetenv can invalidate getenv's pointer; nullopt keeps an unset
    // HOME apart from an empty one for the restore.
    const std::optional<std::string> kept =
        set_home ? std::optional<std::string>(set_home) : std::nullopt;
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // Copied as well, since a later password lookup may overwrite the entry.
    const std::string from_password_file = entry->pw_dir;
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "(unset)");
        if (home) {
            ::setenv("HOME", home, 1);
        } else {
            ::unsetenv("HOME");
        }
        // EXPECT rather than ASSERT, so a mismatch still reaches the lines that put HOME back.
        EXPECT_EQ(drive_sources_of_this_process().home, from_password_file);
    }
    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(drive_sources_of_this_process().home, "/home/ann");
    if (kept) {
        ::setenv("HOME", kept->c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST(DriveDirectories, DriveBIsTheFolderOfThisProgram) {
    const auto sources = drive_sources_of_this_process();
    // Relies on the test binary being named terminal_tests.
    EXPECT_TRUE(std::filesystem::exists(sources.program_folder / "terminal_tests"));
}

}  // namespace
}  // namespace console
