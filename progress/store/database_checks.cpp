// The kinds of the database's files, and the quick check of its pages.
#include "progress/store/database_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/files/file_path.h"
#include "progress/store/store_error.h"

namespace progress {

namespace {

// The files SQLite keeps beside the database, by the suffix of their name.
constexpr std::array<std::string_view, 4> suffixes = {"", "-journal", "-wal", "-shm"};

constexpr std::string_view whole_file_check = "PRAGMA quick_check(1)";

// The longest part of SQLite's report that the player's line shows.
constexpr std::size_t damage_text_limit = 120;

std::string_view kind_of(mode_t mode) {
    return S_ISFIFO(mode)   ? "a FIFO"
           : S_ISLNK(mode)  ? "a symbolic link"
           : S_ISDIR(mode)  ? "a folder"
           : S_ISSOCK(mode) ? "a socket"
                            : "a device";
}

// SQLite's report on one line: its heading ("*** in database main ***")
// and line ends dropped, cut to a readable length.
std::string one_line(std::string_view report) {
    std::string line;
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string_view part = report.substr(start, end - start);
        if (!part.empty() && !part.starts_with("***")) {
            line += (line.empty() ? "" : "; ") + std::string(part);
        }
        start = end + 1;
    }
    return line.size() > damage_text_limit ? line.substr(0, damage_text_limit - 3) + "..." : line;
}

}  // namespace

void check_file_kinds(const std::filesystem::path& file) {
    for (const std::string_view suffix : suffixes) {
        const std::filesystem::path path = file.string() + std::string(suffix);
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            throw left_in_place(
                path, "is not a regular file but " + std::string(kind_of(status.st_mode)));
        }
    }
}

void check_own_files(const std::filesystem::path& file) {
    check_file_kinds(file);
    for (const std::string_view suffix : suffixes) {
        const std::filesystem::path path = file.string() + std::string(suffix);
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
            throw StoreError(console::shortened_path(path.string()) +
                                 " belongs to another user, and is never written",
                             Retry::never);
        }
    }
}

void check_integrity(Connection& connection, const std::filesystem::path& file,
                     CheckedPages pages) {
    // A version of SQLite older than 3.33, which knows no table here, checks
    // the whole file.
    constexpr std::array<std::string_view, 5> report_checks = {
        "PRAGMA quick_check(records)", "PRAGMA quick_check(races)", "PRAGMA quick_check(sessions)",
        "PRAGMA quick_check(daily_characters)", "PRAGMA quick_check(daily_wrong_keys)"};
    const auto checks = pages == CheckedPages::whole_file
                            ? std::span<const std::string_view>(&whole_file_check, 1)
                            : std::span<const std::string_view>(report_checks);
    for (const std::string_view sql : checks) {
        Statement check = connection.prepare(sql);
        if (check.step() && check.text(0) != "ok") {
            throw left_in_place(file, "is damaged (" + one_line(check.text(0)) + ")");
        }
    }
}

}  // namespace progress
