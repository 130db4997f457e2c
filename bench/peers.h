// The peers, gtypist and typespeed, as the start-up rounds and their own
// script start them: gtypist on a drill file of the benchmark's own, and
// the screens that are their first frames.
#pragma once

#include <filesystem>
#include <string_view>

#include "bench/session.h"

namespace bench {

inline constexpr int drill_lines = 6;
inline constexpr std::string_view drill_line =
    "asdf jkl; fjdk slal ghgh asdf jkl; fjdk slal ghgh asdf jkl; fjdk slal";

// A drill file of gtypist's script format in the temporary folder, gone
// with the object.
class DrillFile {
  public:
    DrillFile();
    ~DrillFile();
    DrillFile(const DrillFile&) = delete;
    DrillFile& operator=(const DrillFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// gtypist's drill: the first line on row 4 and "Drill" on row 25.
bool gtypist_first_frame(const TerminalModel& screen);
// typespeed shows its copyright for a second before its menu: that page is
// its first frame.
bool typespeed_first_frame(const TerminalModel& screen);

}  // namespace bench
