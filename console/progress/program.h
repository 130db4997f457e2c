// The two programs that keep records in the one database of a player.
#pragma once

#include <string_view>

namespace progress {

enum class Program { quilldrift, keyhaven };

// The name the database and the report use for it.
constexpr std::string_view program_name(Program program) {
    return program == Program::quilldrift ? "quilldrift" : "keyhaven";
}

}  // namespace progress
