// The falling-race mechanics shared by the letter race and the word race.
#include "game/falling_race.h"

#include "console/keys.h"
#include "game/item_draw.h"
#include "game/layout.h"
#include "game/page_keys.h"
#include "game/player_name.h"

namespace game {

namespace {

constexpr int race_seconds = 30;
constexpr int last_fall_row = slot_row;
constexpr int run_out_fall_row = slot_row + 1;  // where the fall row stands after a copy landed
constexpr float warm_up_at_start = 4;
// How long the hit arrow stays on the screen. It is drawn whole at the hit
// and erased this much later, while the next item already falls, so the
// race never waits for it; a tenth of a second is enough to see it shoot
// up, and an Advanced letter has fallen five rows by then.
constexpr std::chrono::milliseconds arrow_shown{100};
constexpr std::string_view hit_arrow = "\x18";

int two_digits(std::string_view text, std::size_t position) {
    return (text[position] - '0') * 10 + (text[position + 1] - '0');
}

// The length of a fall step of `window` key polls.
console::SteadyClock::duration step_length(float window) {
    return key_poll_time * console::round_to_whole(window);
}

}  // namespace

int clock_seconds(std::string_view clock_text) {
    return two_digits(clock_text, 6);
}

int clock_hours(std::string_view clock_text) {
    return two_digits(clock_text, 0);
}

FallingRace::FallingRace(console::Console& console, GameState& state,
                         const RaceParameters& parameters)
    : m_console(console),
      m_state(state),
      m_parameters(parameters),
      m_start_second(clock_seconds(console.clock_text())),
      m_warm_up_factor(parameters.warm_up == WarmUp::three_steps ? warm_up_at_start : 1) {}

GameScreen FallingRace::run(RaceSection& section) {
    for (;;) {
        const int number =
            draw_item_number(m_console, m_state, m_parameters.numbers_drawn, m_parameters.focus);
        const std::string item = section.put_item(number, m_fall_row);
        write_status_line();
        if (fall(section, item) == FallEnd::left) {
            return m_leave_to;
        }
    }
}

// The points of a hit show on the status line of the next item, where the
// best score catches up with them.
void FallingRace::write_status_line() {
    if (m_state.score > m_state.best_score) {
        m_state.best_score = m_state.score;
    }
    m_console.write_at(status_line_place.row, status_line_place.column, "Your score is");
    m_console.write_number(m_state.score);
    write_player_name(
        m_console, m_state.player_name,
        m_parameters.status_wording.size() + console::printed_number(m_state.best_score).size());
    m_console.write(m_parameters.status_wording);
    m_console.write_number(m_state.best_score);
    m_console.line_end();
}

FallingRace::FallEnd FallingRace::fall(RaceSection& section, const std::string& item) {
    const int column = m_parameters.falling_column;
    m_copy_width = item.size();
    for (int row = first_fall_row; row <= last_fall_row; ++row) {
        m_fall_row = row;
        lower_warm_up();
        if (race_clock_done()) {
            m_leave_to = m_parameters.results_page;
            return FallEnd::left;
        }
        m_console.write_at(row, column, item);
        m_console.write_at(row - 1, column, m_parameters.erase_text);
        erase_hit_arrow_when_due();
        const KeyAnswer answer = poll_window(section, next_step_end());
        if (answer.effect == KeyEffect::hit) {
            m_state.score += m_parameters.hit_points;
            draw_hit_arrow();
            return FallEnd::hit;
        }
        if (answer.effect == KeyEffect::leave) {
            m_leave_to = answer.next;
            return FallEnd::left;
        }
    }
    m_fall_row = run_out_fall_row;
    m_console.write_at(last_fall_row, m_parameters.fall_end_column, m_parameters.fall_end_text);
    m_console.play("A");
    return FallEnd::ran_out;
}

// The warm-up factor belongs to the race: its first three fall steps run
// with 3, 2 and 1 whichever items they belong to.
void FallingRace::lower_warm_up() {
    if (m_warm_up_factor > 1) {
        m_warm_up_factor -= 1;
    }
}

// Only the seconds field counts; one turn of the minute is made good by
// adding 60.
bool FallingRace::race_clock_done() {
    int elapsed = clock_seconds(m_console.clock_text()) - m_start_second;
    if (elapsed < 0) {
        elapsed += 60;
    }
    m_console.locate(race_clock_place.row, race_clock_place.column);
    m_console.write_number(static_cast<float>(race_seconds - elapsed));
    m_console.write("seconds remain. ");
    return elapsed >= race_seconds;
}

// Fall steps follow each other on a fixed schedule, so that drawing, typing
// and sounds do not change the pace: a step ends a whole window after it
// started, and the next starts where it ended. The schedule is anchored to
// now at the first step of the race and after a hit arrow. If a whole step
// has already gone by (a foreground sound longer than an Advanced step, or
// the machine stalled), the lost time is dropped and the schedule anchored
// again: catching up would run steps with no time at all to type in, and
// the copy would jump down several rows at once.
console::SteadyTime FallingRace::next_step_end() {
    const float window = m_parameters.step_factor * m_warm_up_factor * poll_window_factor;
    const auto length = step_length(window);
    const console::SteadyTime now = m_console.steady_now();
    if (!m_anchored || m_next_step_start + length < now) {
        m_next_step_start = now;
        m_anchored = true;
    }
    m_next_step_start += length;
    return m_next_step_start;
}

// One wait in the operating system until a key comes or the step ends;
// every key goes to the section's key handler.
KeyAnswer FallingRace::poll_window(RaceSection& section, console::SteadyTime step_end) {
    while (m_console.steady_now() < step_end) {
        const console::SteadyTime wake =
            m_hit_arrow ? std::min(step_end, m_hit_arrow->erase_at) : step_end;
        const std::optional<console::Key> key = m_console.wait_key_until(wake);
        erase_hit_arrow_when_due();
        if (!key) {
            continue;
        }
        const KeyAnswer answer = section.handle_key(*key);
        if (answer.effect != KeyEffect::go_on) {
            return answer;
        }
    }
    return KeyAnswer::go_on();
}

// Arrows from row 19 up to the falling copy, shown at once; a copy caught
// in the target slot gets none. The next item starts at once, on a
// schedule of its own, and the arrow goes a moment later.
void FallingRace::draw_hit_arrow() {
    m_anchored = false;
    erase_hit_arrow();
    if (m_fall_row > arrow_bottom_row) {
        return;
    }
    for (int row = arrow_bottom_row; row >= m_fall_row; --row) {
        m_console.write_at(row, m_parameters.arrow_column, hit_arrow);
    }
    m_console.present();
    m_hit_arrow = HitArrow{m_fall_row, m_console.steady_now() + arrow_shown};
}

// By now the next item's copy has fallen from row 2 across the arrow's
// column and blanked the rows it left, so only the rows below it still hold
// arrows, and its own row where it does not reach that column.
void FallingRace::erase_hit_arrow() {
    if (!m_hit_arrow) {
        return;
    }
    const int below_copy = copy_covers_arrow_column() ? m_fall_row + 1 : m_fall_row;
    const int top = std::max(m_hit_arrow->top_row, below_copy);
    for (int row = top; row <= arrow_bottom_row; ++row) {
        m_console.write_at(row, m_parameters.arrow_column, " ");
    }
    m_hit_arrow.reset();
}

bool FallingRace::copy_covers_arrow_column() const {
    const int offset = m_parameters.arrow_column - m_parameters.falling_column;
    return offset >= 0 && static_cast<std::size_t>(offset) < m_copy_width;
}

void FallingRace::erase_hit_arrow_when_due() {
    if (m_hit_arrow && m_console.steady_now() >= m_hit_arrow->erase_at) {
        erase_hit_arrow();
    }
}

namespace {

constexpr int last_typing_row = 24;

// The echo stops at the last cell of row 24: writing there would wrap to a
// line end that scrolls the score and the error list off the screen.
bool room_to_echo(const console::Console& console) {
    return console.row() < last_typing_row || console.column() < console.screen().width();
}

}  // namespace

// Errors past the 80th are counted, and the count is shown on the results
// page, but the list has no place for them: it keeps its first 80 entries.
void record_error(GameState& state, char expected) {
    ++state.error_count;
    if (state.error_count <= error_list_places) {
        state.error_list[static_cast<std::size_t>(state.error_count)] = expected;
    }
}

PauseExit practice_pause(console::Console& console, const PracticePrompts& prompts) {
    console.write_at(pause_first_prompt_row, prompts.column, prompts.first_line);
    console.write_at(pause_second_prompt_row, prompts.column, prompts.second_line);
    console.write_at(page_key_row, 1, page_key_line);
    console.empty_keyboard();
    console.locate(pause_typing_row, 1);
    console.show_cursor();
    for (;;) {
        const console::Key key = console.wait_key();
        if (key == escape_key) {
            return PauseExit::main_menu;
        }
        if (key == f2_key) {
            return PauseExit::replay;
        }
        if (key == enter_key || key == f1_key) {
            return PauseExit::way_on;
        }
        // Only printable characters are echoed: function keys, cursor keys,
        // Backspace and the like would show as stray symbols of the PC
        // character set, which teach nothing.
        if (console::keys::printable(key) && room_to_echo(console)) {
            console.write(key.text());
        }
    }
}

}  // namespace game
