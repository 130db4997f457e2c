// Sequential text files as the programs use them: lines end in CR LF, byte 26
// ends the data, written files are whole 128-byte blocks. Failures are
// error stops ("File not found", "Input past end", the platform's message).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "console/files/data_file.h"

namespace console {

inline constexpr unsigned char end_of_file_byte = 26;
inline constexpr std::size_t file_block_size = 128;
inline constexpr std::size_t line_read_limit = 255;

// The most a file may hold for a reader that takes it whole, and the
// message of the error stop for a larger one.
struct SizeLimit {
    std::size_t bytes = SIZE_MAX;
    std::string message;
};

// A file open for reading. The whole data up to byte 26 (or the physical
// end) is read when it is opened.
class TextFileReader {
  public:
    // Error stops (with `location`): "File not found" when it cannot be
    // opened or read, "Not a regular file" when something else stands in
    // its place, the limit's message when it holds more than the limit.
    TextFileReader(const std::filesystem::path& path, std::string location,
                   const SizeLimit& limit = {});
    // The same over a file opened already.
    TextFileReader(DataFile file, std::string location, const SizeLimit& limit = {});

    // Opens without an error stop; false when the file cannot be read.
    static bool can_open(const std::filesystem::path& path);

    // No byte left before the end of the data.
    bool at_end() const { return m_position >= m_data.size(); }

    // Item read: blanks skipped; a quoted string ends at the next quote, an
    // unquoted one at "," or the line end less trailing blanks.
    std::string read_text_item();
    // Item read of a number: it ends at a blank, "," or the line end.
    float read_number_item();

    // Line read: to CR (a following LF dropped), at most 255 characters;
    // bytes 0 are dropped.
    std::string read_line();

  private:
    void skip_item_start();
    void skip_separator();
    [[noreturn]] void past_end() const;

    std::vector<unsigned char> m_data;
    std::size_t m_position = 0;
    std::string m_location;
};

// One field of a record: a text (written in double quotes) or a number
// (written in printed-number form without blanks).
using RecordItem = std::variant<std::string, float>;

// A file open for writing. Its records are gathered and reach the disk
// only when it is closed, as the file replacement puts them (a temporary
// file renamed over the old one where the folder can be written, the file
// rewritten in place where only the file can).
class TextFileWriter {
  public:
    TextFileWriter(std::filesystem::path path, std::string location);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Record write: the items joined by ",", then CR LF.
    void write_record(const std::vector<RecordItem>& items);

    // Adds byte 26, fills the last 128-byte block and puts the file in place.
    void close();
    // As close(), but makes the file only when nothing stands under its
    // name (see create_file): false when something does.
    bool close_as_new();

  private:
    void finish();

    std::filesystem::path m_path;
    std::string m_location;
    std::vector<unsigned char> m_data;
    bool m_closed = false;
};

}  // namespace console
