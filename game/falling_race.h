// The mechanics that the letter race and the word race share: the race
// clock, the draw of the next item, the status line, the fall with its
// poll windows, the hit arrow, the fall that runs out, and the practice
// pause that closes both results pages. Each race describes itself by one
// parameter record and hands in the section's item set-up and key handler.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "game/game_screen.h"
#include "game/item_draw.h"
#include "game/state.h"

namespace game {

// The real time one key poll stands for. The fall is paced in polls; at
// 2.5 ms a poll the Beginning word window of 400 polls makes a fall step of
// 1 s and gives 19 s to type a word, which is comfortable; the Advanced
// letter window of 8 polls makes a step of 20 ms and 0.38 s a letter, which
// is quick; an Intermediate letter (40 polls) has 1.9 s.
inline constexpr std::chrono::microseconds key_poll_time{2500};

// The poll window of a fall step is the race's step factor times the
// warm-up factor times this.
inline constexpr float poll_window_factor = 0.8f;

// Whether the race starts with slower fall steps.
enum class WarmUp { none, three_steps };

// Everything in which the two races differ.
struct RaceParameters {
    int numbers_drawn;                // items are numbered 1 to this
    int falling_column;               // where the falling copy starts
    std::string_view erase_text;      // wipes the copy's previous row
    float step_factor;                // the skill level's step factor of the race
    WarmUp warm_up;                   // the letter race's slow first steps
    float hit_points;                 // added to the score for an item in time
    int arrow_column;                 // where the hit arrow shoots up
    int fall_end_column;              // where the landed copy is wiped on row 20
    std::string_view fall_end_text;   // the text that wipes it
    std::string_view status_wording;  // between player name and best score
    GameScreen results_page;          // where the race clock's end leads
    FocusItems focus;                 // the items --adapt favours
};

// What a key does to the falling item.
enum class KeyEffect { go_on, hit, leave };

struct KeyAnswer {
    KeyEffect effect = KeyEffect::go_on;
    GameScreen next = GameScreen::main_menu;  // where a key that leaves leads

    static KeyAnswer go_on() { return {}; }
    static KeyAnswer hit() { return {KeyEffect::hit}; }
    static KeyAnswer leave(GameScreen screen) { return {KeyEffect::leave, screen}; }
};

// The part of a race that only the section knows: its items and its keys.
class RaceSection {
  public:
    virtual ~RaceSection() = default;
    // Puts item `number` on screen (banner, target slot) and returns the
    // text of its falling copy. `fall_row` is where the previous copy stopped.
    virtual std::string put_item(int number, int fall_row) = 0;
    // Judges one key that came during the fall. A hit's points are added
    // by the race; the section does everything else a key means.
    virtual KeyAnswer handle_key(console::Key key) = 0;
};

// One falling race, from the start of its race clock to the screen that
// follows it.
class FallingRace {
  public:
    // Starts the race clock on the clock text's seconds.
    FallingRace(console::Console& console, GameState& state, const RaceParameters& parameters);

    // Runs items one after another until the race clock runs out or a key
    // leaves the race; returns the screen that follows.
    GameScreen run(RaceSection& section);

  private:
    enum class FallEnd { hit, ran_out, left };

    // A hit arrow still on the screen: it reaches from row 19 up to
    // `top_row` and is erased at `erase_at`, during the next item's fall.
    struct HitArrow {
        int top_row;
        console::SteadyTime erase_at;
    };

    FallEnd fall(RaceSection& section, const std::string& item);
    bool race_clock_done();
    console::SteadyTime next_step_end();
    KeyAnswer poll_window(RaceSection& section, console::SteadyTime step_end);
    void draw_hit_arrow();
    void erase_hit_arrow();
    void erase_hit_arrow_when_due();
    bool copy_covers_arrow_column() const;
    void write_status_line();
    void lower_warm_up();

    console::Console& m_console;
    GameState& m_state;
    RaceParameters m_parameters;
    int m_start_second = 0;
    float m_warm_up_factor = 1;
    int m_fall_row = 1;
    std::size_t m_copy_width = 0;  // the falling copy's characters
    GameScreen m_leave_to = GameScreen::main_menu;
    // The schedule of fall steps: the next step starts where the last ended.
    bool m_anchored = false;
    console::SteadyTime m_next_step_start{};
    std::optional<HitArrow> m_hit_arrow;
};

// The seconds or hours of a clock text "HH:MM:SS" as a whole number.
int clock_seconds(std::string_view clock_text);
int clock_hours(std::string_view clock_text);

// Counts a wrong key and keeps the character that was expected in the
// error list, places 1 to 80.
void record_error(GameState& state, char expected);

// How the practice pause was left.
enum class PauseExit { main_menu, replay, way_on };

// The texts of a results page's practice pause.
struct PracticePrompts {
    int column;
    std::string_view first_line;   // on the pause's first prompt row
    std::string_view second_line;  // on its second prompt row
};

// Free typing below the error list until ESC, F2, Enter or F1.
PauseExit practice_pause(console::Console& console, const PracticePrompts& prompts);

}  // namespace game
