// SCORE.DTA as the tests of the top-ten table write and read it: the bytes
// of a file, records of placeholder entries, and a file in whole blocks as
// the game writes it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace game {

inline std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void put_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file as the game writes it: the records, byte 26, and more 26 to the
// end of the 128-byte block.
inline std::string in_blocks(std::string records) {
    records += '\x1a';
    records.append((128 - records.size() % 128) % 128, '\x1a');
    return records;
}

inline std::string placeholder_records(int count) {
    std::string records;
    for (int i = 0; i < count; ++i) {
        records += "\"QUILLDRIFT\",1,0,0\r\n";
    }
    return records;
}

}  // namespace game
