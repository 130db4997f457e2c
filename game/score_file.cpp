// Reading, placing and writing the entries of the top-ten table.
#include "game/score_file.h"

#include <algorithm>

#include "console/files/text_file.h"

namespace game {

namespace {

constexpr const char* location = "top ten table";

// Thousands of times the size of a real table (ten records in two or three
// blocks); anything larger is not a table and is not read at all.
constexpr std::size_t table_size_limit = std::size_t{1} << 20;

// Ties go to the older entry: only a strictly better result takes a rank.
bool beats(const ScoreEntry& result, const ScoreEntry& entry) {
    return entry.level < result.level ||
           (entry.level == result.level && entry.score < result.score);
}

TopTen read_records(console::TextFileReader& reader) {
    TopTen table;
    for (ScoreEntry& entry : table) {
        entry.name = reader.read_text_item();
        entry.level = reader.read_number_item();
        entry.score = reader.read_number_item();
        entry.words_per_minute = reader.read_number_item();
    }
    return table;
}

void write_records(console::TextFileWriter& writer, const TopTen& table) {
    for (const ScoreEntry& entry : table) {
        writer.write_record({entry.name, entry.level, entry.score, entry.words_per_minute});
    }
}

const console::SizeLimit table_limit{table_size_limit, "Table too large"};

}  // namespace

TopTen delivered_top_ten() {
    TopTen table;
    table.fill(ScoreEntry{"QUILLDRIFT", 1, 0, 0});
    return table;
}

TopTen read_top_ten(const std::filesystem::path& path) {
    console::TextFileReader reader(path, location, table_limit);
    return read_records(reader);
}

TopTen read_top_ten(console::DataFile file) {
    console::TextFileReader reader(std::move(file), location, table_limit);
    return read_records(reader);
}

void write_top_ten(const std::filesystem::path& path, const TopTen& table) {
    console::TextFileWriter writer(path, location);
    write_records(writer, table);
    writer.close();
}

bool create_top_ten(const std::filesystem::path& path, const TopTen& table) {
    console::TextFileWriter writer(path, location);
    write_records(writer, table);
    return writer.close_as_new();
}

// An out-of-order file is not sorted: each entry is only compared with the
// new result, from rank 1 down.
int place_result(TopTen& table, const ScoreEntry& result) {
    const auto place = std::find_if(table.begin(), table.end(),
                                    [&](const ScoreEntry& entry) { return beats(result, entry); });
    if (place == table.end()) {
        return 0;
    }
    std::move_backward(place, table.end() - 1, table.end());
    *place = result;
    return static_cast<int>(place - table.begin()) + 1;
}

std::string storable_name(std::string_view name) {
    std::string stored(name);
    std::replace(stored.begin(), stored.end(), '"', '\'');
    return stored;
}

}  // namespace game
