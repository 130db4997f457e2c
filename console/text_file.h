// Sequential text files as the programs use them: lines end in CR LF, byte 26
// ends the data, written files are whole 128-byte blocks. Failures are
// error stops ("File not found", "Input past end", the platform's message).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace console {

inline constexpr unsigned char end_of_file_byte = 26;
inline constexpr std::size_t file_block_size = 128;
inline constexpr std::size_t line_read_limit = 255;

// A file open for reading. The whole data up to byte 26 (or the physical
// end) is read when it is opened.
class TextFileReader {
  public:
    // An error stop "File not found" (with `location`) when it cannot be opened.
    TextFileReader(const std::filesystem::path& path, std::string location);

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

// A file open for writing. It is written beside the file it replaces and
// takes its place only when closed, so a write that fails part-way leaves
// the previous file as it was.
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

  private:
    std::filesystem::path m_path;
    std::string m_location;
    std::vector<unsigned char> m_data;
    bool m_closed = false;
};

}  // namespace console
