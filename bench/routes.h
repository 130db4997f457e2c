// The ways through quilldrift's pages that the benchmark takes, as keys
// typed and the screen each step waits for. F1 to F3 are the xterm
// function keys; ESC alone waits out the key decoder's escape delay, so it is not
// used.
#pragma once

#include <optional>
#include <string_view>

#include "bench/session.h"
#include "game/layout.h"
#include "game/skill.h"

namespace bench {

namespace keys {
inline constexpr std::string_view f1 = "\x1bOP";
inline constexpr std::string_view f2 = "\x1bOQ";
inline constexpr std::string_view enter = "\r";
}  // namespace keys

using game::SkillLevel;

// The title sequence has run and the start prompt waits.
void reach_start_prompt(Session& session);
// Space bar at the start prompt.
void reach_main_menu(Session& session);
// Level 1, player "b", at the skill level given; ends on the first page of
// the level (the finger guide page with exercise 1 or 3, or Advanced
// players' letter introduction).
void choose_level_one(Session& session, SkillLevel skill_level);
// Beginning: F1 through the four exercises to the letter introduction.
void skip_exercises(Session& session);
// "f" on an introduction page; returns when the race clock shows.
void start_race(Session& session);
// F1 during a race: its results page.
void leave_race(Session& session);
// Waits for a results page (the race clock ran out or F1 came).
void await_results(Session& session, Duration limit);
// Enter on the letter results (congratulations or practice pause) leads
// Advanced players to the word introduction.
void reach_word_introduction(Session& session);
// Beginning: Enter after the letter results leads to the word practice
// page, and F1 there to the word introduction.
void reach_word_introduction_past_practice(Session& session);

// Where the word race shows its word and echoes the keys typed.
inline constexpr int word_column = game::word_column;
inline constexpr int word_slot_row = game::slot_row;
inline constexpr int word_echo_row = game::echo_row;

// The next key of the word in the slot, read off the screen: its next
// character, the space bar once it is all typed, nothing while the echo row
// still shows a confirmed word (the hit arrow is being drawn).
std::optional<char> next_word_key(const TerminalModel& screen);

// Screens the scripts wait for.
bool on_letter_introduction(const TerminalModel& screen);
bool on_word_introduction(const TerminalModel& screen);
bool on_results_page(const TerminalModel& screen);
bool on_practice_pause(const TerminalModel& screen);

}  // namespace bench
