// Keys and screens of the routes through quilldrift.
#include "bench/routes.h"

namespace bench {

namespace {

using std::chrono::seconds;

// Each step typed through step() gets this long to bring up its screen; after that expect() throws
// ScriptError with a dump of the screen.
constexpr auto page_limit = seconds(5);
// The title sequence lasts about four and a half seconds; a loaded machine
// may stretch it.
constexpr auto title_limit = seconds(30);

// The wait tests the screen as it stands before it reads any new output, so `then` must not
// already hold on the page being left: it would pass at once and the next key could go out too
// early.
void step(Session& session, std::string_view keys, const ScreenTest& then, std::string_view what) {
    session.type(keys);
    session.expect(then, page_limit, what);
}

}  // namespace

// With "fad" in the slot and "fa" echoed, the prefix matches and the key is word[2], 'd'. With
// nothing echoed yet it is word[0].
std::optional<char> next_word_key(const TerminalModel& screen) {
    const std::string word = word_at(screen, word_slot_row, word_column);
    const std::string typed = word_at(screen, word_echo_row, word_column);
    // An echo that is not a prefix of the word belongs to another word, so no key is offered until
    // the two rows agree.
    if (word.empty() || typed.size() > word.size() || word.compare(0, typed.size(), typed) != 0) {
        return std::nullopt;
    }
    // The whole word is echoed. Only a blank cell just past it, at word_column + 3 for a
    // three-letter word, means the space bar is still wanted.
    if (typed == word) {
        const int after_word = word_column + static_cast<int>(word.size());
        return screen.cell(word_echo_row, after_word) == U' ' ? std::optional<char>(' ')
                                                              : std::nullopt;
    }
    return word[typed.size()];
}

bool on_letter_introduction(const TerminalModel& screen) {
    return screen.contains("a letter will appear between");
}

bool on_word_introduction(const TerminalModel& screen) {
    return screen.contains("Press `f' to begin or `i' for additional instructions.");
}

bool on_results_page(const TerminalModel& screen) {
    return screen.contains("You scored");
}

bool on_practice_pause(const TerminalModel& screen) {
    return screen.contains("simply press the enter key");
}

// Types nothing, so it has to come before any route that sends keys. It waits up to title_limit
// because the title sequence runs first.
void reach_start_prompt(Session& session) {
    session.expect(row_shows(24, "PRESS THE SPACE BAR TO PLAY"), title_limit, "start prompt");
}

void reach_main_menu(Session& session) {
    step(session, " ", shows("Enter the number of your choice"), "main menu");
}

// Starts from the main menu. "1" and "b" are sent without a wait of their own; the space after
// each one is followed by the wait for the next page.
void choose_level_one(Session& session, SkillLevel skill_level) {
    session.type("1");
    step(session, " ", shows("Type in your (first or last) name"), "name prompt");
    session.type("b");
    step(session, " ", shows("Are you a Beginning, Intermediate or Advanced"), "skill question");
    switch (skill_level) {
        case SkillLevel::beginning:
            return step(session, "B", row_shows(11, "aaa sss ddd fff"), "exercise 1");
        case SkillLevel::intermediate:
            return step(session, "I", row_shows(11, "asd sdf dfj"), "exercise 3");
        case SkillLevel::advanced:
            break;
    }
    step(session, "A", on_letter_introduction, "letter introduction");
}

// Needs exercise 1 on the screen. Row 11 differs from one exercise to the next, so each F1 is sent
// only once the page before it has been drawn.
void skip_exercises(Session& session) {
    step(session, keys::f1, row_shows(11, "asa sds dfd"), "exercise 2");
    step(session, keys::f1, row_shows(11, "asd sdf dfj"), "exercise 3");
    step(session, keys::f1, row_shows(11, "adj sfk djl"), "exercise 4");
    step(session, keys::f1, on_letter_introduction, "letter introduction");
}

void start_race(Session& session) {
    step(session, "f", row_shows(5, "seconds remain"), "race clock");
}

void leave_race(Session& session) {
    step(session, keys::f1, on_results_page, "results page");
}

// The caller gives the limit, since a race left to run out takes far longer than page_limit.
void await_results(Session& session, Duration limit) {
    session.expect(on_results_page, limit, "results page");
}

void reach_word_introduction(Session& session) {
    step(session, keys::enter, on_word_introduction, "word introduction");
}

void reach_word_introduction_past_practice(Session& session) {
    step(session, keys::enter, shows("Please type the word which appears below"),
         "word practice page");
    step(session, keys::f1, on_word_introduction, "word introduction");
}

}  // namespace bench
