// The class report's probe: fills a class folder with students' files as
// the programs write them, so that the benchmark can time `keyhaven
// --progress --class DIR` on a large class.
//
//   class_report_probe fill DIR STUDENTS SESSIONS
//
// Each student's file holds SESSIONS records up to today, four a day: three
// practice sessions of keyhaven and a word race of quilldrift in every four.
// One file is written as a student's run writes it, record by record, and
// copied for the others, which the report reads each on its own all the same.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/probe/probe_days.h"
#include "console/clock.h"
#include "progress/store/class_copy.h"
#include "progress/store/progress_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int records_a_day = 4;
constexpr std::string_view practice_text = "the quick brown fox jumps over the lazy dog 1234";

// The keys of a record: 300 keys with a few wrong ones that change from
// record to record.
void type_keys(progress::KeyTally& keys, int number, std::int64_t& typed, std::int64_t& wrong) {
    unsigned seed = static_cast<unsigned>(number) * 2654435761u;
    for (int key = 0; key < 300; ++key) {
        const auto expected = static_cast<unsigned char>(
            practice_text[static_cast<std::size_t>(key) % practice_text.size()]);
        keys.came_up(expected);
        seed = seed * 1103515245u + 12345u;
        if ((seed >> 16) % 100 < 4) {
            keys.typed_wrong(expected, static_cast<unsigned char>('a' + (seed >> 8) % 26));
            ++wrong;
        } else {
            keys.typed_right(expected);
        }
        ++typed;
    }
}

progress::SessionRecord practice_session(int number, const console::LocalTime& time) {
    progress::SessionRecord session;
    session.time = time;
    session.practice_file = "/usr/share/games/keyhaven/keyhaven.fil";
    session.typing_seconds = 90;
    type_keys(session.keys, number, session.keystrokes, session.errors);
    session.accuracy = static_cast<float>(session.keystrokes - session.errors) * 100.0f /
                       static_cast<float>(session.keystrokes);
    session.words_per_minute = 20.0f + static_cast<float>(number % 170) / 10.0f;
    return session;
}

progress::RaceRecord word_race(int number, const console::LocalTime& time) {
    progress::RaceRecord race;
    race.time = time;
    race.level = 1 + number / 20 % 16;
    race.race_kind = progress::RaceKind::words;
    race.score = static_cast<float>(100 + number % 200);
    race.words_per_minute = 15.0f + static_cast<float>(number % 25);
    std::int64_t typed = 0;
    std::int64_t wrong = 0;
    type_keys(race.keys, number, typed, wrong);
    return race;
}

void fill_file(const fs::path& file, int count) {
    progress::StoreOptions options;
    options.file = file;
    options.kind = progress::StoreKind::class_copy;
    const console::LocalTime today = console::system_local_time();
    progress::RecordWriter writer(options);
    for (int number = 0; number < count; ++number) {
        const console::LocalTime time = probe::day_before(
            today, (count - 1 - number) / records_a_day, 60 * (number % records_a_day));
        if (number % 4 == 3) {
            writer.write(word_race(number, time));
        } else {
            writer.write(practice_session(number, time));
        }
    }
}

std::string login_of(int student) {
    char login[24];
    std::snprintf(login, sizeof login, "student%03d", student);
    return login;
}

int fill(const fs::path& folder, int students, int sessions) {
    try {
        const fs::path first = progress::class_copy_path(folder, login_of(1));
        fill_file(first, sessions);
        for (int student = 2; student <= students; ++student) {
            fs::copy_file(first, progress::class_copy_path(folder, login_of(student)),
                          fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot fill %s: %s\n", folder.c_str(), error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "fill" && argc == 5) {
        return fill(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    std::fprintf(stderr, "usage: %s fill DIR STUDENTS SESSIONS\n", argv[0]);
    return 2;
}
