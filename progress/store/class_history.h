// What the teacher's report reads from a class folder: for each student's
// file (DIR/<login>.db) that the reader may read, the student's records of
// both programs summed up, the week's apart, and the student's focus keys;
// the files that cannot be read are only counted. The files are the students' own, so each is read
// as a hostile one may be: every figure within its bounds (stored_figures.h), its tables checked to
// be tables, its pages checked before they are trusted, and a file that fails any of it passed over
// and counted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "progress/focus_keys.h"
#include "progress/store/history.h"
#include "progress/store/progress_store.h"

namespace progress {

// Sessions (races and practice sessions) and the seconds they took.
struct PracticeTime {
    std::int64_t sessions = 0;
    std::int64_t seconds = 0;
};

struct StudentFigures {
    std::string login;  // the file's name without ".db", as it stands
    PracticeTime this_week;
    PracticeTime in_all;
    // Words per minute of the latest race or session that has a figure,
    // and the best.
    std::optional<float> latest_words_per_minute;
    std::optional<float> best_words_per_minute;
    // Keys typed in all, and the wrong ones among them.
    std::int64_t keys_typed = 0;
    std::int64_t keys_wrong = 0;
    // The highest level of the game's races (0: none), and the best score
    // on it.
    int highest_level = 0;
    float best_score = 0;
    // The days with a record ("YYYY-MM-DD"), latest first.
    std::vector<std::string> days;
    // The focus keys of both programs' keys of the last 30 days, as
    // --adapt would take them from this file.
    std::vector<KeyWeakness> focus_keys;
};

struct ClassHistory {
    std::filesystem::path folder;
    std::string week_start;                // a record time: the first moment of this week's Monday
    std::vector<StudentFigures> students;  // in byte order of the logins
    std::int64_t unreadable_files = 0;
};

// The first moment of the Monday of `now`'s week, as a record time.
std::string week_start(const console::LocalTime& now);

// The student's file of each `.db` in `folder` (none whose name begins with
// "."), read with `store`'s library and busy timeout. A StoreError when
// the library cannot be loaded or the folder cannot be listed.
ClassHistory load_class_history(const std::filesystem::path& folder, const StoreOptions& store,
                                const console::LocalTime& now);

}  // namespace progress
