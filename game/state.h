// The game state: one record for the whole run that carries everything
// from one screen to the next.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "console/keys.h"
#include "game/skill.h"
#include "keyboard/layout.h"
#include "progress/progress_log.h"
#include "progress/progress_record.h"

namespace game {

inline constexpr int key_buffer_places = 80;
inline constexpr int error_list_places = 80;

// Which results page led to the congratulations page.
enum class FinishedSection { words = 0, letters = 1 };

// Whose top-ten table the game keeps: the folder's own SCORE.DTA, found in
// the current folder or else in the class folder, or the player's own in
// the user's data folder.
enum class TableOwner { folder, player };

struct TopTenFile {
    std::filesystem::path path;  // of the folder's table; the own one is found at each visit
    TableOwner owner = TableOwner::player;
};

struct GameState {
    int level = 1;
    int pool_size = 8;
    std::string player_name = " ";
    SkillLevel skill_level = SkillLevel::beginning;

    float score = 0;
    float best_score = 0;
    float carried_score = 0;
    FinishedSection finished_section = FinishedSection::letters;

    // Places 1 to 80 (place 0 unused): the keys of the entry fields and of
    // the keystroke check.
    std::array<console::Key, key_buffer_places + 1> key_buffer{};
    // The wrong keys of the latest race, and in places 1 to 80 the
    // characters expected when they were typed. The list is kept apart from
    // the key buffer, so that the word practice page, which types into the
    // buffer, cannot change what the letter results show after F2 there.
    int error_count = 0;
    std::array<char, error_list_places + 1> error_list{};
    // Characters of the words completed in the word race, each with its
    // space; replaced by the words per minute on the word results page.
    float typed_count = 0;
    // The keys of the latest race, tallied in memory for its record, and
    // its kind while it has not been recorded: set at the race's set-up,
    // cleared once its results page has recorded it.
    progress::KeyTally race_keys;
    std::optional<progress::RaceKind> unrecorded_race;
    // The times to type of the keys typed right on the exercise pages and
    // the word practice page, which keep no record of their own: they go
    // with the record of the next race.
    progress::KeyTally page_key_times;
    // The focus keys of --adapt, which the draws favour; empty without it.
    std::string focus_keys;
    // The keyboard layout of --layout: every page of a level reads the
    // letter pool, the word lists, the drill lines and the finger guides
    // through it, and each race's record notes it.
    keyboard::Layout layout = keyboard::Layout::us;

    // Where the races are recorded: the player's database, or nowhere with
    // the history turned off; given by the run.
    progress::ProgressLog* progress_log = nullptr;

    int last_drawn_index = 0;
    int marked_rank = 0;  // 0 until a result enters the top-ten table
    // The class folder of --class or TYPING_TUTORS_CLASS (empty: none).
    std::filesystem::path class_folder;
    // Decided once, as the title begins to fall.
    std::optional<TopTenFile> top_ten_file;
};

}  // namespace game
