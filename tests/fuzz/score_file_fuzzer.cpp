// Fuzzes the reader of the top-ten file SCORE.DTA over arbitrary bytes: the
// read gives ten entries or stops with "Input past end" or "Overflow", and a
// table that was read is written and read back as the same table.
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "console/error_stop.h"
#include "fuzz_input.h"
#include "game/score_file.h"

namespace {

// A folder of its own for the rewritten file, in memory where /dev/shm can
// be written, otherwise in the temporary folder; removed when the run ends
// (libFuzzer leaves by exit(), so this destructor runs; a crash keeps the
// folder with the file that was last written).
class ScratchFolder {
  public:
    ScratchFolder() : m_path(made_folder()) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

  private:
    static std::filesystem::path made_folder() {
        std::error_code no_temporary_folder;
        for (const std::filesystem::path& base :
             {std::filesystem::path("/dev/shm"),
              std::filesystem::temp_directory_path(no_temporary_folder)}) {
            std::string pattern = (base / "score-file-fuzz-XXXXXX").string();
            if (!base.empty() && ::mkdtemp(pattern.data()) != nullptr) {
                return pattern;
            }
        }
        std::perror("no folder for the rewritten file");
        std::abort();
    }

    std::filesystem::path m_path;
};

const std::filesystem::path& scratch_folder() {
    static const ScratchFolder folder;
    return folder.path();
}

bool same_number(float a, float b) {
    return std::fabs(a - b) <= std::fabs(a) * 1e-6f;
}

void require_round_trip(const game::TopTen& table) {
    const std::filesystem::path path = scratch_folder() / "SCORE.DTA";
    game::write_top_ten(path, table);
    fuzz::require(std::filesystem::file_size(path) % 128 == 0, "a file not in whole blocks");
    const game::TopTen back = game::read_top_ten(path);
    for (std::size_t rank = 0; rank < table.size(); ++rank) {
        fuzz::require(back[rank].name == game::storable_name(table[rank].name),
                      "a name reads back otherwise");
        fuzz::require(same_number(back[rank].level, table[rank].level) &&
                          same_number(back[rank].score, table[rank].score) &&
                          same_number(back[rank].words_per_minute, table[rank].words_per_minute),
                      "a number reads back otherwise");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputFile input(data, size);
    game::TopTen table;
    try {
        table = game::read_top_ten(input.path());
    } catch (const console::ErrorStop& stop) {
        const std::string_view message = stop.what();
        fuzz::require(message == "Input past end" || message == "Overflow", "an unexpected stop");
        return 0;
    }
    for (const game::ScoreEntry& entry : table) {
        fuzz::require(entry.name.find('\x1a') == std::string::npos, "byte 26 inside a name");
        fuzz::require(std::isfinite(entry.level) && std::isfinite(entry.score) &&
                          std::isfinite(entry.words_per_minute),
                      "a number that is not finite");
    }
    require_round_trip(table);
    return 0;
}
