// Fuzzes the line read of the text files over arbitrary bytes: every line
// stays within 255 characters and holds no byte 0, CR or byte 26, the reads
// always come to the end of the data, and reading on is "Input past end".
#include <cstdio>
#include <string>

#include "console/error_stop.h"
#include "console/files/text_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputFile input(data, size);
    console::TextFileReader reader(input.path(), "fuzz");
    std::size_t characters = 0;
    std::size_t reads = 0;
    while (!reader.at_end()) {
        const std::string line = reader.read_line();
        fuzz::require(line.size() <= console::line_read_limit, "a line longer than 255");
        fuzz::require(line.find_first_of(std::string("\0\r\x1a", 3)) == std::string::npos,
                      "a byte 0, CR or 26 inside a line");
        characters += line.size();
        fuzz::require(++reads <= size, "more reads than bytes");
    }
    fuzz::require(characters <= size, "more characters than bytes");
    try {
        reader.read_line();
        fuzz::require(false, "a read past the end of the data");
    } catch (const console::ErrorStop& stop) {
        fuzz::require(stop.report() == "Input past end in fuzz", "another stop past the end");
    }
    return 0;
}
