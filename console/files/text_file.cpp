// Sequential text files: the reader holds the data up to byte 26 and hands
// out items and lines; the writer gathers records and puts the whole file
// in place at once when it is closed.
#include "console/files/text_file.h"

#include <algorithm>

#include "console/error_stop.h"
#include "console/files/data_file.h"
#include "console/files/file_replace.h"
#include "console/numbers.h"

namespace console {

namespace {

inline constexpr unsigned char carriage_return = 13;
inline constexpr unsigned char line_feed = 10;
inline constexpr unsigned char quote = '"';

// The bytes of the file before its first byte 26.
std::vector<unsigned char> file_data(DataFile file, const std::string& location,
                                     const SizeLimit& limit) {
    if (file.failure() == DataFileFailure::not_regular) {
        throw ErrorStop("Not a regular file", location);
    }
    std::vector<unsigned char> data;
    const ReadOutcome outcome =
        file.is_open() ? read_up_to(file, limit.bytes, data) : ReadOutcome::failed;
    if (outcome == ReadOutcome::too_large) {
        throw ErrorStop(limit.message, location);
    }
    if (outcome == ReadOutcome::failed) {
        throw ErrorStop("File not found", location);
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

TextFileReader::TextFileReader(const std::filesystem::path& path, std::string location,
                               const SizeLimit& limit)
    : TextFileReader(DataFile(path), std::move(location), limit) {}

TextFileReader::TextFileReader(DataFile file, std::string location, const SizeLimit& limit)
    : m_data(file_data(std::move(file), location, limit)), m_location(std::move(location)) {}

bool TextFileReader::can_open(const std::filesystem::path& path) {
    return DataFile(path).is_open();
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
void TextFileWriter::finish() {
    m_closed = true;
    m_data.push_back(end_of_file_byte);
    const std::size_t blocks = (m_data.size() + file_block_size - 1) / file_block_size;
    m_data.resize(blocks * file_block_size, end_of_file_byte);
}

void TextFileWriter::close() {
    if (m_closed) {
        return;
    }
    finish();
    replace_file(m_path, m_data, m_location);
}

bool TextFileWriter::close_as_new() {
    if (m_closed) {
        return false;
    }
    finish();
    return create_file(m_path, m_data, m_location);
}

}  // namespace console
