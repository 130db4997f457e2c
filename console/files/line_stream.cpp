// The line stream: a buffer over the file, the line-end rules and the
// UTF-8 reading.
#include "console/files/line_stream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "console/cp437.h"
#include "console/files/text_file.h"
#include "console/utf8.h"

namespace console {

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

// The block a file is read into. Its bytes are not set beforehand, so a
// short file touches only the pages its read fills, not all 64 kB.
class ReadBlock {
  public:
    ReadBlock() : m_bytes(std::make_unique_for_overwrite<unsigned char[]>(buffer_size)) {}
    std::span<unsigned char> bytes() { return {m_bytes.get(), buffer_size}; }
    const unsigned char* data() const { return m_bytes.get(); }
    unsigned char operator[](std::size_t place) const { return m_bytes[place]; }

  private:
    std::unique_ptr<unsigned char[]> m_bytes;
};

constexpr int no_byte = -1;
constexpr unsigned char carriage_return = 13;
constexpr unsigned char line_feed = 10;

// The length of the run of bytes from `first` that `plain` accepts,
// eight at a time while a whole word of them does (a file padded with
// bytes 0, or a long text in ASCII, goes by quickly).
template <typename WordTest, typename ByteTest>
std::size_t run_length(const unsigned char* first, std::size_t size, WordTest plain_word,
                       ByteTest plain) {
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof word <= size; length += sizeof word) {
        std::memcpy(&word, first + length, sizeof word);
        if (!plain_word(word)) {
            break;
        }
    }
    while (length < size && plain(first[length])) {
        ++length;
    }
    return length;
}

constexpr std::uint64_t every_byte(unsigned char byte) {
    return 0x0101010101010101ULL * byte;
}

// Whether a word holds a byte 0 (the usual bit trick).
constexpr bool holds_zero_byte(std::uint64_t word) {
    return ((word - every_byte(1)) & ~word & every_byte(0x80)) != 0;
}

// ASCII other than byte 26, which ends the data.
std::size_t ascii_run(const unsigned char* first, std::size_t size) {
    return run_length(
        first, size,
        [](std::uint64_t word) {
            return (word & every_byte(0x80)) == 0 &&
                   !holds_zero_byte(word ^ every_byte(end_of_file_byte));
        },
        [](unsigned char byte) { return byte < 0x80 && byte != end_of_file_byte; });
}

std::size_t zero_run(const unsigned char* first, std::size_t size) {
    return run_length(
        first, size, [](std::uint64_t word) { return word == 0; },
        [](unsigned char byte) { return byte == 0; });
}

// Checks UTF-8 byte by byte, across the blocks of a file.
class Utf8Check {
  public:
    // False once the bytes so far are not UTF-8.
    bool take(unsigned char byte) {
        using Step = Utf8Character::Step;
        if (!m_character.is_open()) {
            m_high = m_high || byte >= 0x80;
            return m_character.start(byte) != Step::broken;
        }
        const Step step = m_character.take(byte);
        return step == Step::whole || step == Step::open;
    }
    bool complete() const { return !m_character.is_open(); }
    bool held_high_bytes() const { return m_high; }

  private:
    Utf8Character m_character;
    bool m_high = false;
};

}  // namespace

TextEncoding encoding_of(const std::filesystem::path& path) {
    DataFile file(path);
    if (!file.is_open()) {
        return TextEncoding::pc;
    }
    ReadBlock block;
    Utf8Check check;
    for (;;) {
        const std::optional<std::size_t> count = file.read_some(block.bytes());
        if (!count) {
            return TextEncoding::pc;
        }
        for (std::size_t i = 0; i < *count; ++i) {
            if (check.complete()) {
                i += ascii_run(block.data() + i, *count - i);
                if (i == *count) {
                    break;
                }
            }
            if (block[i] == end_of_file_byte) {
                return check.complete() && check.held_high_bytes() ? TextEncoding::utf8
                                                                   : TextEncoding::pc;
            }
            if (!check.take(block[i])) {
                return TextEncoding::pc;
            }
        }
        if (*count == 0) {
            return check.complete() && check.held_high_bytes() ? TextEncoding::utf8
                                                               : TextEncoding::pc;
        }
    }
}

// The buffer over the file and the rules of a line.
class LineStream::Source {
  public:
    Source(DataFile file, TextEncoding encoding)
        : m_file(std::move(file)), m_encoding(encoding) {}

    bool at_end() {
        const int next = peek();
        return next == no_byte || next == end_of_file_byte;
    }
    bool failed() const { return m_failed; }
    std::string read_line();

  private:
    int peek();
    int take() {
        const int byte = peek();
        m_position += byte == no_byte ? 0 : 1;
        return byte;
    }
    bool at_line_end() {
        const int next = peek();
        return next == carriage_return || next == line_feed || next == no_byte ||
               next == end_of_file_byte;
    }
    void take_line_end();
    void skip_zeros();
    std::optional<unsigned char> next_character();
    std::optional<unsigned char> utf8_character(int lead);

    DataFile m_file;
    TextEncoding m_encoding;
    ReadBlock m_buffer;
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
    bool m_ended = false;
    bool m_failed = false;
};

// A failed read ends the stream where it stands.
int LineStream::Source::peek() {
    if (m_position == m_filled && !m_ended) {
        const std::optional<std::size_t> count = m_file.read_some(m_buffer.bytes());
        m_position = 0;
        m_filled = count.value_or(0);
        m_ended = m_filled == 0;
        m_failed = m_failed || !count;
    }
    return m_position < m_filled ? m_buffer[m_position] : no_byte;
}

// A run of bytes 0 (a file padded with them) goes by a block at a time.
void LineStream::Source::skip_zeros() {
    while (peek() == 0) {
        m_position += zero_run(m_buffer.data() + m_position, m_filled - m_position);
    }
}

// CR LF, CR, or LF alone.
void LineStream::Source::take_line_end() {
    const int end = peek();
    if (end == carriage_return) {
        take();
        if (peek() == line_feed) {
            take();
        }
    } else if (end == line_feed) {
        take();
    }
}

// A sequence cut short (a file changed since its encoding was told) is
// dropped, and the byte that cut it is read afresh.
std::optional<unsigned char> LineStream::Source::utf8_character(int lead) {
    Utf8Character character;
    Utf8Character::Step step = character.start(lead);
    while (step == Utf8Character::Step::open) {
        if (!utf8_continuation(peek())) {
            return std::nullopt;
        }
        step = character.take(take());
    }
    if (step != Utf8Character::Step::whole) {
        return std::nullopt;
    }
    return cp437_byte_of(character.code_point());
}

// The next character of the line, or nullopt for a byte that is no
// character (a byte 0, a UTF-8 character without a PC form).
std::optional<unsigned char> LineStream::Source::next_character() {
    const int byte = take();
    if (byte == 0) {
        skip_zeros();
        return std::nullopt;
    }
    if (m_encoding == TextEncoding::utf8 && byte >= 0x80) {
        return utf8_character(byte);
    }
    return static_cast<unsigned char>(byte);
}

std::string LineStream::Source::read_line() {
    std::string line;
    while (!at_line_end() && line.size() < line_read_limit) {
        if (const std::optional<unsigned char> character = next_character()) {
            line += static_cast<char>(*character);
        }
    }
    take_line_end();
    return line;
}

std::optional<LineStream> LineStream::open(const std::filesystem::path& path,
                                           TextEncoding encoding) {
    DataFile file(path);
    if (!file.is_open()) {
        return std::nullopt;
    }
    return LineStream(std::make_shared<Source>(std::move(file), encoding));
}

bool LineStream::at_end() {
    return m_source->at_end();
}

bool LineStream::failed() const {
    return m_source->failed();
}

std::string LineStream::read_line() {
    return m_source->read_line();
}

}  // namespace console
