// Data files: only a regular file opens, and the open never waits; a file
// larger than a reader takes is not read whole; a name differing only in
// case stands in for the exact one when that is absent.
#include "console/files/data_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/special_files.h"
#include "../support/temp_folder.h"
#include "console/error_stop.h"
#include "console/files/text_file.h"

namespace console {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override { m_folder = test_support::unique_temp_folder("data-file"); }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path put(const std::string& name, std::string_view bytes) const {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return m_folder / name;
    }

    fs::path m_folder;
};

std::string stop_report(const fs::path& path, const SizeLimit& limit = {}) {
    try {
        TextFileReader reader(path, "top ten table", limit);
    } catch (const ErrorStop& stop) {
        return stop.report();
    }
    return {};
}

// A caller that followed the links by their owners' rule opens the file
// it found: a link under the name since then is not followed; and a file
// locked for its rewrite is read through a descriptor, from its start.
TEST_F(DataFileTest, OpenWithoutFollowingALinkOrThroughADescriptor) {
    const fs::path table = put("table", "ten");
    fs::create_symlink(table, m_folder / "link");
    EXPECT_TRUE(DataFile(m_folder / "link").is_open());
    EXPECT_EQ(DataFile(m_folder / "link", FinalLink::refuse).failure(),
              DataFileFailure::not_regular);
    EXPECT_TRUE(DataFile(table, FinalLink::refuse).is_open());

    const int descriptor = ::open(table.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::lseek(descriptor, 2, SEEK_SET), 2);
    DataFile through = DataFile::adopting(descriptor);
    std::vector<unsigned char> data;
    EXPECT_EQ(read_up_to(through, 100, data), ReadOutcome::complete);
    EXPECT_EQ(std::string(data.begin(), data.end()), "ten");
    EXPECT_EQ(DataFile::adopting(-1).failure(), DataFileFailure::missing);
}

// A FIFO with no writer, or a terminal, would hold a plain open for ever;
// a test that hung here would show the fault by its time-out.
TEST_F(DataFileTest, OnlyARegularFileOpens) {
    for (const test_support::SpecialFile& special : test_support::special_files()) {
        SCOPED_TRACE(special.label);
        const fs::path path = m_folder / special.name();
        test_support::make_special_file(path, special.kind);
        const DataFile file(path);
        EXPECT_FALSE(file.is_open());
        EXPECT_EQ(file.failure(), DataFileFailure::not_regular);
        EXPECT_EQ(stop_report(path), "Not a regular file in top ten table");
    }
    EXPECT_EQ(DataFile(m_folder / "absent").failure(), DataFileFailure::missing);
    EXPECT_EQ(stop_report(m_folder / "absent"), "File not found in top ten table");
    const DataFile regular(put("regular", "ten"));
    EXPECT_TRUE(regular.is_open());
    EXPECT_EQ(regular.failure(), DataFileFailure::none);
    EXPECT_EQ(regular.size(), 3u);
}

TEST_F(DataFileTest, FileBeyondTheLimitIsNotRead) {
    const SizeLimit limit{1024, "Table too large"};
    struct Case {
        const char* label;
        std::uintmax_t size;
        std::string report;
    };
    const Case cases[] = {
        {"exactly the limit", 1024, ""},
        {"one byte more", 1025, "Table too large in top ten table"},
        {"1 GB, sparse", std::uintmax_t{1} << 30, "Table too large in top ten table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path path = m_folder / "SCORE.DTA";
        test_support::make_sparse_file(path, c.size);
        EXPECT_EQ(stop_report(path, limit), c.report);
        EXPECT_EQ(fs::file_size(path), c.size);
    }
}

// A file whose size says nothing (those of /proc read as empty) is read
// only to one byte past the limit.
TEST_F(DataFileTest, FileWhoseSizeSaysNothingIsReadToTheLimit) {
    DataFile file("/proc/self/status");
    ASSERT_TRUE(file.is_open());
    ASSERT_EQ(file.size(), 0u);
    std::vector<unsigned char> data;
    EXPECT_EQ(read_up_to(file, 16, data), ReadOutcome::too_large);
    EXPECT_LE(data.size(), 16u);
    DataFile again("/proc/self/status");
    EXPECT_EQ(read_up_to(again, 1 << 20, data), ReadOutcome::complete);
    EXPECT_GT(data.size(), 16u);
}

TEST_F(DataFileTest, NameDifferingOnlyInCaseStandsInForTheExactOne) {
    struct Case {
        const char* label;
        std::vector<std::string> names;  // in the folder
        std::string found;
    };
    const Case cases[] = {
        {"exact name", {"keyhaven.fil"}, "keyhaven.fil"},
        {"upper case", {"KEYHAVEN.FIL"}, "KEYHAVEN.FIL"},
        {"exact name wins", {"KEYHAVEN.FIL", "keyhaven.fil", "Keyhaven.fil"}, "keyhaven.fil"},
        {"first in byte order", {"keyhaven.FIL", "Keyhaven.fil"}, "Keyhaven.fil"},
        {"nothing like it", {"keyhaven.fi", "keyhaven.fil.bak"}, "keyhaven.fil"},
        {"no file at all", {}, "keyhaven.fil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const std::string& name : c.names) {
            put(name, "line\r\n");
        }
        EXPECT_EQ(find_data_file(m_folder, "keyhaven.fil"), m_folder / c.found);
    }
    EXPECT_EQ(find_data_file({}, "keyhaven.fil"), std::nullopt);
}

// A link that leads nowhere is no file; one to a folder is an entry that
// is there, though it opens as no data file.
TEST_F(DataFileTest, EntryPresentFollowsLinks) {
    fs::create_symlink(m_folder / "nowhere", m_folder / "dangling");
    fs::create_symlink(m_folder, m_folder / "to folder");
    EXPECT_FALSE(entry_present(m_folder / "dangling"));
    EXPECT_FALSE(entry_present(m_folder / "absent"));
    EXPECT_FALSE(entry_present(put("plain", "x") / "below a file"));
    EXPECT_TRUE(entry_present(m_folder / "to folder"));
    EXPECT_TRUE(entry_present(m_folder / "plain"));
}

}  // namespace
}  // namespace console
