// A text file read as a stream, one line at a time, through a buffer of a
// fixed size: the memory it takes is the same for a file of ten lines and
// for one of a gigabyte. A line ends at CR LF, at CR or at LF alone, so a
// text written on Unix reads as its lines and a PC file as before; bytes 0
// are dropped, byte 26 ends the data. A file in UTF-8 is read as such: each
// character becomes its byte of the PC character set, and one the set has
// no form for is dropped as a byte 0 is.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/files/data_file.h"

namespace console {

enum class TextEncoding {
    pc,    // each byte a character of the PC character set
    utf8,  // UTF-8, taken into the PC character set
};

// UTF-8 when the data before the first byte 26 is valid UTF-8 and holds a
// byte above 127; the PC character set otherwise (plain ASCII reads the
// same either way). Reads the file to its end, or to its first byte that
// is not UTF-8.
TextEncoding encoding_of(const std::filesystem::path& path);

// A file open for reading line by line. Copies share one stream: a file
// operation can own the stream it reads while the program goes on.
class LineStream {
  public:
    // Opens a data file (see DataFile); nullopt when it cannot be opened.
    static std::optional<LineStream> open(const std::filesystem::path& path, TextEncoding encoding);

    // No character left before the end of the data (the physical end, or
    // byte 26), or a read has failed.
    bool at_end();
    // A read of the file failed; the stream then stands at its end.
    bool failed() const;

    // The line read: characters up to the line end, which is taken too, at
    // most 255 of them; a longer line leaves the rest for the next read. A
    // line of exactly 255 characters takes its own line end along.
    std::string read_line();

  private:
    class Source;
    explicit LineStream(std::shared_ptr<Source> source) : m_source(std::move(source)) {}

    std::shared_ptr<Source> m_source;
};

}  // namespace console
