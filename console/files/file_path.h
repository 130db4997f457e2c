// Paths as the system takes them and as the programs echo them. A path the
// system would refuse as too long is told before any folder of it is made,
// so a failure leaves nothing behind; a path echoed in a message is cut to
// a length a person reads; a path drawn on the PC screen shows the
// characters that the PC character set has.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace console {

// Whether the system refuses `path` as too long (ENAMETOOLONG): the whole
// path longer than PATH_MAX allows, or one of its names longer than
// NAME_MAX.
bool path_too_long(const std::filesystem::path& path);

// How long a path stands in a line of a message at most.
inline constexpr std::size_t message_path_limit = 80;

// `path` (UTF-8) in at most `limit` bytes: whole when it fits, else its
// beginning and its end with "..." between them, cut between characters.
std::string shortened_path(std::string_view path, std::size_t limit = message_path_limit);

// `path` (UTF-8) in the PC character set for the screen, in at most
// `limit` characters, cut as shortened_path cuts: each character that the
// set has becomes its byte, any other (a control character, a character
// the set lacks, a byte that is no UTF-8) becomes "?".
std::string pc_path_text(std::string_view path, std::size_t limit);

}  // namespace console
