// Text files: the bytes a written file holds, item and line reads, the end of
// the data and the replacement of a file that survives a failed write.
#include "console/files/text_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <iterator>

#include "../support/temp_folder.h"
#include "console/error_stop.h"

namespace console {
namespace {

namespace fs = std::filesystem;

// The place name given to the readers and writers here. A stop's report ends with it, as in "File
// not found in top ten table".
const std::string location = "top ten table";

// Gives each test a folder of its own and removes it with all it holds, also after a failed check.
// A listing of the folder therefore shows just what that test left there.
class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override { m_folder = test_support::unique_temp_folder("text-file"); }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path file(const std::string& name = "SCORE.DTA") const { return m_folder / name; }

    // Binary mode keeps CR, LF and byte 26 as given, and the view's length lets zero bytes
    // through. The unnamed stream closes at the end of the statement, so the bytes are in the file
    // before a reader opens it.
    void put(std::string_view bytes, const std::string& name = "SCORE.DTA") const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

    // Returns the whole file, filler included. A file that cannot be opened gives an empty string,
    // not a failure.
    std::string bytes_of(const std::string& name = "SCORE.DTA") const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that no unfinished copy is left.
    std::vector<std::string> names_in_folder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Writes the same record ten times. The close puts the file in place, and its stop passes
    // through to the caller, which the size limit test relies on.
    void write_ten_records(const std::vector<RecordItem>& record) const {
        TextFileWriter writer(file(), location);
        for (int rank = 1; rank <= 10; ++rank) {
            writer.write_record(record);
        }
        writer.close();
    }

    fs::path m_folder;
};

// What a stop says, or "" when the call does not stop.
template <typename Call>
std::string stop_report(Call call) {
    // Only an ErrorStop becomes text; another kind of exception passes through and fails the test.
    try {
        call();
    } catch (const ErrorStop& stop) {
        return stop.report();
    }
    return {};
}

// --- Writing ---------------------------------------------------------------

TEST_F(TextFileTest, TenRecordsAreWrittenByteForByteInWholeBlocks) {
    write_ten_records({std::string("ANNA"), 3.0f, 250.0f, 23.0f});

    std::string expected;
    for (int rank = 1; rank <= 10; ++rank) {
        // Each record is 17 bytes: 6 for the quoted name, 9 for the numbers with their commas, and
        // CR LF.
        expected += "\"ANNA\",3,250,23\r\n";
    }
    expected += '\x1a';                            // 170 bytes of records, then 26
    expected.resize(2 * file_block_size, '\x1a');  // filled to 256
    EXPECT_EQ(bytes_of(), expected);
}

TEST_F(TextFileTest, LastBlockIsFilledOnlyAsFarAsNeeded) {
    // A record of n bytes (a quoted text of n - 2), CR LF and the 26 make
    // n + 3 bytes.
    const struct {
        std::size_t record_length;
        std::size_t file_length;
    } cases[] = {{2, 128}, {125, 128}, {126, 256}, {253, 256}, {254, 384}};
    // The lengths stand on both sides of a block's edge. 125 + 3 fills 128 exactly and adds no
    // further block, while 126 + 3 = 129 needs a second one; 253 and 254 do the same at 256.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.record_length);
        TextFileWriter writer(file(), location);
        writer.write_record({std::string(row.record_length - 2, 'x')});
        writer.close();
        const std::string bytes = bytes_of();
        EXPECT_EQ(bytes.size(), row.file_length);
        EXPECT_EQ(bytes.substr(row.record_length, 3), "\r\n\x1a");
    }
}

TEST_F(TextFileTest, RecordWriteQuotesTextsAndUsesTheRecordNumberForm) {
    TextFileWriter writer(file(), location);
    writer.write_record({std::string(" "), -3.0f, 0.5f, 12345678.0f});
    // Quotes inside a text are written as apostrophes, since a quote would end the item when it is
    // read back.
    writer.write_record({std::string("SAY \"HI\""), 1.0f / 3.0f});
    writer.close();
    const std::string bytes = bytes_of();
    // The comparison stops at the first byte 26, leaving the filler out.
    EXPECT_EQ(bytes.substr(0, bytes.find('\x1a')),
              "\" \",-3,.5,1.234568E+07\r\n"
              "\"SAY 'HI'\",.3333333\r\n");
}

TEST_F(TextFileTest, WriterDroppedWithoutCloseLeavesNoFile) {
    {
        // The inner block ends the writer's life before the folder is looked at, so its destructor
        // has run by then.
        TextFileWriter writer(file(), location);
        writer.write_record({std::string("ANNA"), 3.0f});
    }
    EXPECT_TRUE(names_in_folder().empty());
}

TEST_F(TextFileTest, RewriteReplacesTheFileAndKeepsItsPermissions) {
    // The old file is longer than the 256 bytes that replace it, so any remainder of it would show
    // in the size.
    put(std::string(1000, 'o'));
    // This mode, 0640, differs from 0600 and 0644, the usual modes of a new file, so finding it
    // afterwards shows that it was carried over.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    write_ten_records({std::string("ANNA"), 3.0f, 250.0f, 23.0f});
    EXPECT_EQ(bytes_of().size(), 256u);
    EXPECT_EQ(fs::status(file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"SCORE.DTA"});
}

// --- A write that fails ----------------------------------------------------

TEST_F(TextFileTest, FailureToCreateStopsWithThePlatformMessage) {
    TextFileWriter writer(m_folder / "no such folder" / "SCORE.DTA", location);
    writer.write_record({std::string("ANNA")});
    // Creating the writer and adding a record stand outside the caught call: the missing folder is
    // reported by the close, not earlier.
    EXPECT_EQ(stop_report([&] { writer.close(); }), "No such file or directory in top ten table");
}

// Renaming a file over a folder that holds something fails even for root.
TEST_F(TextFileTest, FailedReplaceLeavesThePreviousEntryAndNoCopy) {
    fs::create_directory(file());
    put("kept", "SCORE.DTA/inside");
    TextFileWriter writer(file(), location);
    writer.write_record({std::string("ANNA"), 3.0f});
    // Only the fact of a stop is checked, not its wording; an empty report would mean that the
    // close went through.
    EXPECT_NE(stop_report([&] { writer.close(); }), "");
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"SCORE.DTA"});
    EXPECT_EQ(bytes_of("SCORE.DTA/inside"), "kept");
}

// A file size limit makes the write itself fail part-way, even for root.
TEST_F(TextFileTest, WriteThatFailsPartWayLeavesThePreviousFileByteForByte) {
    write_ten_records({std::string("ANNA"), 3.0f, 250.0f, 23.0f});
    const std::string previous = bytes_of();

    // The limit holds for the whole process, so it is saved here and put back before the results
    // are checked. Only the soft limit is lowered, which a process may raise again without special
    // rights.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    // Ten records of 9 bytes and the byte 26 make 91, which would fit. The block filled to 128
    // does not, so the write breaks off at 100.
    small.rlim_cur = 100;
    // By default this signal ends the process. Ignored, it lets the write fail with an error code
    // instead, so it must be set before the limit drops.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The stop is caught within this call, so control goes on to the lines that restore the limit
    // and the signal.
    const std::string report = stop_report([&] { write_ten_records({std::string("BEN"), 1.0f}); });
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(report, "File too large in top ten table");
    EXPECT_EQ(bytes_of(), previous);
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"SCORE.DTA"});
}

// --- Opening for reading ---------------------------------------------------

TEST_F(TextFileTest, MissingFileIsFileNotFound) {
    // The constructor itself opens the file and stops, so the reader has to be made inside the
    // caught call.
    EXPECT_EQ(stop_report([&] { TextFileReader reader(file(), location); }),
              "File not found in top ten table");
    EXPECT_FALSE(TextFileReader::can_open(file()));
    // A folder exists but does not count as a file that can be opened. An empty file does: its
    // lack of data shows only at the first read.
    EXPECT_FALSE(TextFileReader::can_open(m_folder));
    put("");
    EXPECT_TRUE(TextFileReader::can_open(file()));
}

// --- Item reads ------------------------------------------------------------

// An expected item: a text is read with the text item read, a number with
// the number item read.
struct ItemCase {
    const char* name;
    std::string data;
    std::vector<RecordItem> items;
};

TEST_F(TextFileTest, ItemReads) {
    // Quotes count only at the start of an item, as AN"NA shows. An unquoted text runs to the
    // comma or line end and loses its trailing blanks, while a number also ends at a blank. The
    // text abc read as a number gives 0.
    const ItemCase cases[] = {
        {"record as written", "\"ANNA\",3,250,23\r\n", {"ANNA", 3.0f, 250.0f, 23.0f}},
        {"blanks around items", "  \"ANNA\"  ,  3 , 250,23 \r\n", {"ANNA", 3.0f, 250.0f, 23.0f}},
        {"quoted keeps blanks and commas", "\" A, B \",1\r\n", {" A, B ", 1.0f}},
        {"quoted blank", "\" \",1\r\n", {" ", 1.0f}},
        {"unquoted ends at comma less blanks", "ANNA LEE   ,3\r\n", {"ANNA LEE", 3.0f}},
        {"unquoted ends at the line end", "ANNA  \r\nBEN\r\n", {"ANNA", "BEN"}},
        {"unquoted keeps a quote inside", "AN\"NA,3\r\n", {"AN\"NA", 3.0f}},
        {"number ends at a blank", "3 250\r\n", {3.0f, 250.0f}},
        {"line ends and blanks before an item", "\r\n\r\n   7\r\n", {7.0f}},
        {"records without LF", "\"A\",1\r\"B\",2\r", {"A", 1.0f, "B", 2.0f}},
        {"number forms", "-3,.5,1.234568E+07,abc\r\n", {-3.0f, 0.5f, 12345680.0f, 0.0f}},
        {"last item at the end of the data", "\"A\",1", {"A", 1.0f}},
        {"quoted text cut by the end of data", "\"ANN", {"ANN"}},
        {"byte 26 ends the data", "\"A\",1\x1a\"B\"", {"A", 1.0f}},
    };
    for (const ItemCase& row : cases) {
        SCOPED_TRACE(row.name);
        put(row.data);
        TextFileReader reader(file(), location);
        for (const RecordItem& expected : row.items) {
            // The type of the expected item picks the read call; the data does not say which one
            // is meant.
            if (const auto* text = std::get_if<std::string>(&expected)) {
                EXPECT_EQ(reader.read_text_item(), *text);
            } else {
                EXPECT_EQ(reader.read_number_item(), std::get<float>(expected));
            }
        }
        // The end may come with bytes still in the file: in the last row "B" stands behind byte 26
        // and is never read.
        EXPECT_TRUE(reader.at_end());
    }
}

TEST_F(TextFileTest, RecordsReadBackAsWritten) {
    // These numbers are written in full in the record form, so they come back exactly equal. One
    // third would be cut to .3333333.
    const std::vector<RecordItem> record{std::string(" "), 16.0f, 32767.0f, 0.5f};
    write_ten_records(record);
    TextFileReader reader(file(), location);
    for (int rank = 1; rank <= 10; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(reader.read_text_item(), " ");
        EXPECT_EQ(reader.read_number_item(), 16.0f);
        EXPECT_EQ(reader.read_number_item(), 32767.0f);
        EXPECT_EQ(reader.read_number_item(), 0.5f);
    }
    EXPECT_TRUE(reader.at_end());  // the filler after the 26 is not data
}

TEST_F(TextFileTest, ReadingOnPastTheDataIsInputPastEnd) {
    // After the 23 the next item read skips line ends and blanks, then meets byte 26. The record
    // behind it looks valid, so reading past the mark would return BEN.
    put("\"ANNA\",3,250,23\r\n  \r\n\x1a\"BEN\",1,1,1\r\n");
    TextFileReader reader(file(), location);
    EXPECT_EQ(reader.read_text_item(), "ANNA");
    for (int item = 0; item < 3; ++item) {
        reader.read_number_item();
    }
    EXPECT_EQ(stop_report([&] { reader.read_text_item(); }), "Input past end in top ten table");
    // The end stays in force after a stop: a second read, of the other kind, stops in the same
    // way.
    EXPECT_EQ(stop_report([&] { reader.read_number_item(); }), "Input past end in top ten table");
}

// Files whose data is empty, or only blanks and line ends, hold no item.
TEST_F(TextFileTest, FileWithoutAnItemIsInputPastEndAtTheFirstItem) {
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty file", ""},
        {"only byte 26", "\x1a"},
        {"a whole block of 26", std::string(file_block_size, '\x1a')},
        {"blanks and line ends", "  \r\n\r\n  "},
        {"blanks before byte 26", "   \x1a\"ANNA\",3\r\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        put(row.data);
        TextFileReader text_reader(file(), location);
        EXPECT_EQ(stop_report([&] { text_reader.read_text_item(); }),
                  "Input past end in top ten table");
        // A fresh reader lets the number read meet the blanks and the end for itself, not an end
        // that the text read has already reached.
        TextFileReader number_reader(file(), location);
        EXPECT_EQ(stop_report([&] { number_reader.read_number_item(); }),
                  "Input past end in top ten table");
    }
}

// --- Line reads ------------------------------------------------------------

struct LineCase {
    const char* name;
    std::string data;
    std::vector<std::string> lines;
};

TEST_F(TextFileTest, LineReads) {
    const std::string long_line(300, 'q');
    // A line is handed over at its line end or at 255 characters, so 300 come as 255 and 45. Zero
    // bytes are dropped uncounted: 254 x's, a zero byte and y make a full line, leaving z. A lone
    // zero byte after the last line end is still data and gives one empty line. The explicit
    // length of 7 is needed because a plain literal would end at its first zero byte.
    const LineCase cases[] = {
        {"CR LF and CR alone", "one\r\ntwo\rthree\r\n", {"one", "two", "three"}},
        {"last line without line end", "one\r\ntwo", {"one", "two"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"lone LF is a character", "ab\ncd\r\nef", {"ab\ncd", "ef"}},
        {"bytes 0 dropped", std::string("a\0b\0\r\n\0", 7), {"ab", ""}},
        {"byte 26 ends the data", "one\r\ntwo\x1athree\r\n", {"one", "two"}},
        {"255 and 45",
         long_line + "\r\nnext\r\n",
         {long_line.substr(0, 255), long_line.substr(255), "next"}},
        // Exactly 255 characters: the line end goes with them.
        {"255 exactly", std::string(255, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
        {"256 characters",
         std::string(256, 'x') + "\r\nnext",
         {std::string(255, 'x'), "x", "next"}},
        {"bytes 0 are not counted",
         std::string(254, 'x') + std::string(1, '\0') + "yz",
         {std::string(254, 'x') + "y", "z"}},
    };
    for (const LineCase& row : cases) {
        SCOPED_TRACE(row.name);
        put(row.data);
        TextFileReader reader(file(), location);
        for (const std::string& line : row.lines) {
            EXPECT_EQ(reader.read_line(), line);
        }
        EXPECT_TRUE(reader.at_end());
        // At the end a line read stops instead of returning "", which could not be told from an
        // empty line in the file.
        EXPECT_EQ(stop_report([&] { reader.read_line(); }), "Input past end in top ten table");
    }
}

}  // namespace
}  // namespace console
