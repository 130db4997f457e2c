// Sequential text files: the reader holds the data up to byte 26 and hands
// out items and lines; the writer gathers records and puts the whole file
// in place at once when it is closed.
#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "console/error_stop.h"
#include "console/numbers.h"

namespace console {

namespace {

inline constexpr unsigned char carriage_return = 13;
inline constexpr unsigned char line_feed = 10;
inline constexpr unsigned char quote = '"';

// The bytes of the file before its first byte 26; nothing when it cannot be
// read (missing, a folder, no permission).
std::optional<std::vector<unsigned char>> file_data(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<unsigned char> data;
    unsigned char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file)) > 0) {
        data.insert(data.end(), block, block + count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    data.erase(std::find(data.begin(), data.end(), end_of_file_byte), data.end());
    return data;
}

// The place after the line end (CR, and LF after it) that stands at
// `position`; `position` itself when no CR stands there.
std::size_t after_line_end(const std::vector<unsigned char>& data, std::size_t position) {
    if (position < data.size() && data[position] == carriage_return) {
        ++position;
        if (position < data.size() && data[position] == line_feed) {
            ++position;
        }
    }
    return position;
}

}  // namespace

TextFileReader::TextFileReader(const std::filesystem::path& path, std::string location)
    : m_location(std::move(location)) {
    auto data = file_data(path);
    if (!data) {
        throw ErrorStop("File not found", m_location);
    }
    m_data = std::move(*data);
}

bool TextFileReader::can_open(const std::filesystem::path& path) {
    return file_data(path).has_value();
}

void TextFileReader::past_end() const {
    throw ErrorStop("Input past end", m_location);
}

// Before an item, blanks and the line ends of earlier lines are skipped.
void TextFileReader::skip_item_start() {
    while (!at_end() && (m_data[m_position] == ' ' || m_data[m_position] == carriage_return ||
                         m_data[m_position] == line_feed)) {
        ++m_position;
    }
    if (at_end()) {
        past_end();
    }
}

// After an item: blanks, then one "," or one CR LF that ends it.
void TextFileReader::skip_separator() {
    while (!at_end() && m_data[m_position] == ' ') {
        ++m_position;
    }
    if (at_end()) {
        return;
    }
    if (m_data[m_position] == ',') {
        ++m_position;
    } else {
        m_position = after_line_end(m_data, m_position);
    }
}

std::string TextFileReader::read_text_item() {
    skip_item_start();
    std::string item;
    if (m_data[m_position] == quote) {
        // A quoted string ends at the next quote, or at the end of the data.
        for (++m_position; !at_end() && m_data[m_position] != quote; ++m_position) {
            item += static_cast<char>(m_data[m_position]);
        }
        if (!at_end()) {
            ++m_position;
        }
    } else {
        for (; !at_end() && m_data[m_position] != ',' && m_data[m_position] != carriage_return;
             ++m_position) {
            item += static_cast<char>(m_data[m_position]);
        }
        item.erase(item.find_last_not_of(' ') + 1);
    }
    skip_separator();
    return item;
}

float TextFileReader::read_number_item() {
    skip_item_start();
    std::string item;
    for (; !at_end() && m_data[m_position] != ' ' && m_data[m_position] != ',' &&
           m_data[m_position] != carriage_return;
         ++m_position) {
        item += static_cast<char>(m_data[m_position]);
    }
    skip_separator();
    return value_of_text(item);
}

// A line of exactly 255 characters takes its own line end along, so that
// it is not followed by an empty line that the file does not have; a longer
// line leaves the rest for the next read.
std::string TextFileReader::read_line() {
    if (at_end()) {
        past_end();
    }
    std::string line;
    while (!at_end() && m_data[m_position] != carriage_return && line.size() < line_read_limit) {
        const unsigned char byte = m_data[m_position++];
        if (byte != 0) {
            line += static_cast<char>(byte);
        }
    }
    m_position = after_line_end(m_data, m_position);
    return line;
}

namespace {

// A double quote inside a text would end its field early and shift every
// item after it when the record is read back, so it is written as an
// apostrophe: the record stays readable and the text nearly as typed.
std::string quoted(const std::string& text) {
    std::string field = text;
    std::replace(field.begin(), field.end(), '"', '\'');
    return '"' + field + '"';
}

[[noreturn]] void write_failure(int error_number, const std::string& location) {
    throw ErrorStop(std::strerror(error_number), location);
}

// Removes the unfinished copy and stops with the platform's message.
[[noreturn]] void abandon(const std::filesystem::path& temporary, const std::string& location) {
    const int error_number = errno;
    ::unlink(temporary.c_str());
    write_failure(error_number, location);
}

// A new file beside the target, under a name no other file has; it gets the
// permissions of the file it will replace, so a rewrite does not change them.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                     const std::string& location) {
    const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename(stem + "-" + std::to_string(attempt) + ".tmp");
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            struct stat previous {};
            if (::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
                ::fchmod(descriptor, previous.st_mode & 07777);
            }
            return descriptor;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    write_failure(errno, location);
}

bool write_all(int descriptor, const std::vector<unsigned char>& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t count = ::write(descriptor, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The data goes to a temporary file that is renamed over the target only
// when it is complete on disk: a failure at any step leaves the previous
// file as it was.
void put_in_place(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                  const std::string& location) {
    std::filesystem::path temporary;
    const int descriptor = create_temporary(target, temporary, location);
    if (!write_all(descriptor, data) || ::fsync(descriptor) != 0) {
        const int error_number = errno;
        ::close(descriptor);
        errno = error_number;
        abandon(temporary, location);
    }
    if (::close(descriptor) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        abandon(temporary, location);
    }
}

}  // namespace

TextFileWriter::TextFileWriter(std::filesystem::path path, std::string location)
    : m_path(std::move(path)), m_location(std::move(location)) {}

// Nothing reaches the disk before close(), so a writer dropped without it
// (an error stop part-way) leaves no partial file behind.
TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::write_record(const std::vector<RecordItem>& items) {
    std::string record;
    for (const RecordItem& item : items) {
        if (!record.empty()) {
            record += ',';
        }
        if (const auto* text = std::get_if<std::string>(&item)) {
            record += quoted(*text);
        } else {
            record += record_number(std::get<float>(item));
        }
    }
    record += "\r\n";
    m_data.insert(m_data.end(), record.begin(), record.end());
}

// The filler after the byte 26 is more bytes 26: whatever reads the file,
// it finds the end of the data there.
void TextFileWriter::close() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_data.push_back(end_of_file_byte);
    const std::size_t blocks = (m_data.size() + file_block_size - 1) / file_block_size;
    m_data.resize(blocks * file_block_size, end_of_file_byte);
    put_in_place(m_path, m_data, m_location);
}

}  // namespace console
