// Following links by their owners' rule: a link is followed only when it
// belongs to the user or to the owner of the file it leads to. The rows
// with links of other users need the superuser, who alone can give a link
// away; they are skipped for a normal user.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/special_files.h"
#include "../support/temp_folder.h"
#include "console/files/link_rule.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using Outcome = LinkedFile::Outcome;

class FileLinkRuleTest : public ::testing::Test {
  protected:
    // The links in the folder are removed as links, not followed, so a dangling or circular one
    // does not hinder the clean-up.
    ~FileLinkRuleTest() override { fs::remove_all(m_folder); }

    // The stream is a temporary, closed at the end of its statement, so the data is written out
    // before the path is returned.
    fs::path put(const std::string& name) const {
        std::ofstream(m_folder / name) << "data";
        return m_folder / name;
    }
    // The target is stored as given and need not exist, which lets a test make a link to nothing
    // or to itself. A name already taken throws, so names must differ within one test.
    fs::path link(const std::string& name, const fs::path& target) const {
        fs::create_symlink(target, m_folder / name);
        return m_folder / name;
    }

    fs::path m_folder = test_support::unique_temp_folder("link-rule");
};

TEST_F(FileLinkRuleTest, TheUsersOwnLinksLeadToTheirEnd) {
    const fs::path table = put("table");
    fs::create_directory(m_folder / "class");
    const fs::path relative = m_folder / "class" / "relative";
    // The target is counted from the folder "class" that holds the link; counted from the working
    // directory it would miss the table.
    fs::create_symlink("../table", relative);
    // The rows are built in order, and "two" leads to the "one" made in the row before it. Paths
    // compare element by element, so the relative link's end is expected with its ".." still in
    // it, not as the plain table path.
    const struct {
        const char* label;
        fs::path path;
        Outcome outcome;
        fs::path end;
        int error;
    } cases[] = {
        {"no link", table, Outcome::found, table, 0},
        {"nothing there", m_folder / "absent", Outcome::absent, {}, 0},
        {"a link", link("one", table), Outcome::found, table, 0},
        {"a link to a link", link("two", m_folder / "one"), Outcome::found, table, 0},
        {"a relative link, from its own folder", relative, Outcome::found,
         m_folder / "class" / "../table", 0},
        {"a link to nothing", link("dangling", m_folder / "absent"), Outcome::broken, {}, ENOENT},
        {"links in a circle", link("circle", m_folder / "circle"), Outcome::broken, {}, ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const LinkedFile linked = follow_links(c.path);
        EXPECT_EQ(linked.outcome, c.outcome);
        EXPECT_EQ(linked.path, c.end);
        EXPECT_EQ(linked.error, c.error);
        if (c.outcome == Outcome::found) {
            // The status must be that of the file at the end; a link's own status would fail here.
            EXPECT_TRUE(S_ISREG(linked.status.st_mode));
        }
    }
}

TEST_F(FileLinkRuleTest, LinksOfOtherUsersByTheOwnerOfTheirTarget) {
    if (!test_support::running_as_root()) {
        GTEST_SKIP() << "only the superuser can give a link to another user";
    }
    const uid_t other = test_support::normal_user_id();
    // lchown changes the link itself, where chown would give away its target; the group of -1
    // leaves the group as it is.
    const auto owned_by = [](const fs::path& path, uid_t owner) {
        EXPECT_EQ(::lchown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
        return path;
    };
    const fs::path mine = put("budget.csv");
    const fs::path theirs = owned_by(put("class-table"), other);
    // The last row shows that the rule holds at each step: the first link is the user's own and
    // passes, but the second belongs to the other user and leads to a file that is not theirs.
    const struct {
        const char* label;
        fs::path path;
        Outcome outcome;
    } cases[] = {
        {"another user's link to my file", owned_by(link("planted", mine), other),
         Outcome::refused},
        {"another user's link to their own file", owned_by(link("class", theirs), other),
         Outcome::found},
        {"my link to another user's file", link("to-class", theirs), Outcome::found},
        {"my link to another user's link to my file",
         link("through", owned_by(link("planted-2", mine), other)), Outcome::refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(follow_links(c.path).outcome, c.outcome);
    }
}

TEST_F(FileLinkRuleTest, StillNamedTellsAFileReplacedMeanwhile) {
    const fs::path table = put("table");
    const int descriptor = ::open(table.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    EXPECT_TRUE(still_named(descriptor, table));
    // The rename puts another inode under the name, while the descriptor still holds the old file
    // open.
    fs::rename(put("new"), table);
    EXPECT_FALSE(still_named(descriptor, table));
    ::close(descriptor);
}

}  // namespace
}  // namespace console
