// The record of each race that ends in its results page: the keys tallied
// while it runs, handed to the progress log once by its results page.
#include "game/race_record.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/keys.h"
#include "race_backend.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using console::keys::function_key;
using progress::KeyTally;
using progress::RaceKind;

const std::vector<progress::RaceRecord>& races(RaceRig& rig) {
    return rig.progress_log.races();
}

// Answers the letters of a race from a list per letter; an empty answer
// stands for the falling letter itself. Keeps the letters that came.
RaceBackend::Typist letter_answers(std::vector<std::vector<std::optional<console::Key>>> answers,
                                   std::vector<char>& letters) {
    struct Progress {
        std::string item;
        std::size_t letter = 0;
        std::size_t step = 0;
    };
    auto progress = std::make_shared<Progress>();
    return [answers = std::move(answers), &letters,
            progress](const console::Screen& screen) -> std::optional<console::Key> {
        const std::string item = screen.row_text(20) + screen.row_text(23);
        if (item != progress->item) {
            progress->item = item;
            progress->step = 0;
            ++progress->letter;
            letters.push_back(static_cast<char>(screen.cell(20, letter_column).character));
        }
        if (progress->letter > answers.size()) {
            return std::nullopt;
        }
        const auto& keys = answers[progress->letter - 1];
        if (progress->step >= keys.size()) {
            return std::nullopt;
        }
        const auto key = keys[progress->step++];
        return key ? *key : console::keys::character(screen.cell(20, letter_column).character);
    };
}

unsigned char code(char character) {
    return static_cast<unsigned char>(character);
}

// A wrong "9" and F3 on the first letter before it is hit, the second hit
// at once, F1 as soon as the third comes: that third letter came up too.
TEST_F(RaceTest, LetterRaceRecordHoldsExactlyItsHitsAndWrongKeys) {
    std::vector<char> letters;
    backend.set_typist(
        letter_answers({{'9'_key, f3_key, std::nullopt}, {std::nullopt}, {f1_key}}, letters));
    ASSERT_EQ(run_one(GameScreen::letter_race), GameScreen::letter_results);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_TRUE(races(*this).empty()) << "recorded before the results page";

    backend.set_typist(nullptr);
    press(escape_key, 1ms);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::main_menu);
    ASSERT_EQ(races(*this).size(), 1u);
    const progress::RaceRecord& race = races(*this).front();
    EXPECT_EQ(race.race_kind, RaceKind::letters);
    EXPECT_EQ(race.level, 1);
    EXPECT_EQ(race.skill_level, progress::SkillLevel::beginning);
    EXPECT_EQ(race.score, 4);
    EXPECT_FALSE(race.words_per_minute);
    EXPECT_TRUE(progress::record_time_text(race.time).starts_with("2026-12-22T10:00:"));

    KeyTally expected;
    for (const char letter : letters) {
        expected.came_up(code(letter));
    }
    expected.typed_right(code(letters[0]));
    expected.typed_right(code(letters[1]));
    expected.typed_wrong(code(letters[0]), '9');
    expected.typed_wrong(code(letters[0]), progress::key_without_character);
    // The first letter was hit three answers of the typist and two beeps of
    // 220 ms after it came; the second at once, quicker than any typing.
    expected.time_to_type(code(letters[0]), 3 * RaceBackend::typist_reaction + 2 * 220ms);
    EXPECT_EQ(race.keys, expected);
}

// "sdadx " on "sad": "d" where "a" was due, "x" where the space bar was;
// the second word comes up before F1 ends the race.
TEST(WordRaceRecord, HoldsTheScoreTheSpeedAndEveryKeyOfTheWords) {
    const std::int32_t seed = seed_for_first_word("sad");
    console::TestTerminal scratch;
    scratch.console.reseed(seed);
    GameState draws;
    draw_item_number(scratch.console, draws, words_per_level);
    const std::string second(word(1, draw_item_number(scratch.console, draws, words_per_level)));

    RaceRig rig;
    rig.state.carried_score = 24;
    rig.console.reseed(seed);
    rig.type("sdadx ", 100ms);
    rig.press(f1_key, 100ms);
    ASSERT_EQ(rig.run_one(GameScreen::word_race), GameScreen::word_results);
    EXPECT_TRUE(races(rig).empty());
    rig.press(escape_key, 1ms);
    rig.run_one(GameScreen::word_results);
    ASSERT_EQ(races(rig).size(), 1u);
    const progress::RaceRecord& race = races(rig).front();
    EXPECT_EQ(race.race_kind, RaceKind::words);
    EXPECT_EQ(race.score, 34);               // the letter race's 24 and one word
    EXPECT_EQ(race.words_per_minute, 2.0f);  // 4 characters times 0.444, rounded

    KeyTally expected;
    for (const char character : "sad " + second + " ") {
        expected.came_up(code(character));
    }
    for (const char character : std::string("sad ")) {
        expected.typed_right(code(character));
    }
    expected.typed_wrong('a', 'd');
    expected.typed_wrong(' ', 'x');
    // Each key came 100 ms after the one before it, the first 100 ms after
    // the word, and after a wrong key once its beep of 220 ms was over.
    expected.time_to_type('s', 100ms);
    expected.time_to_type('a', 220ms);
    expected.time_to_type('d', 100ms);
    expected.time_to_type(' ', 220ms);
    EXPECT_EQ(race.keys, expected);
}

// Each race is recorded once, by its own results page, however the pages
// are walked afterwards; a race left by F2 or ESC is not recorded.
TEST(RaceRecord, EachRaceEndingInItsResultsIsRecordedOnce) {
    struct Case {
        const char* name;
        SkillLevel skill_level;
        std::vector<std::pair<GameScreen, std::vector<console::Key>>> pages;
        std::vector<RaceKind> recorded;
    };
    const Case cases[] = {
        {"letter results again from the word practice page",
         SkillLevel::beginning,
         {{GameScreen::letter_race, {'9'_key, f1_key}},
          {GameScreen::letter_results, {enter_key}},
          {GameScreen::after_letter_branch, {}},
          {GameScreen::word_practice_page, {function_key(2)}},
          {GameScreen::letter_results, {escape_key}}},
         {RaceKind::letters}},
        {"F2 in the practice pause plays the race again",
         SkillLevel::beginning,
         {{GameScreen::letter_race, {'9'_key, f1_key}},
          {GameScreen::letter_results, {f2_key}},
          {GameScreen::letter_race, {'9'_key, f1_key}},
          {GameScreen::letter_results, {escape_key}}},
         {RaceKind::letters, RaceKind::letters}},
        {"a word race left by F2, then the letter results",
         SkillLevel::advanced,
         {{GameScreen::letter_race, {f1_key}},
          {GameScreen::letter_results, {}},
          {GameScreen::congratulations_page, {f1_key}},
          {GameScreen::after_letter_branch, {}},
          {GameScreen::word_introduction, {'f'_key}},
          {GameScreen::word_race, {'x'_key, f2_key}},
          {GameScreen::word_introduction, {f2_key}},
          // It shows the word race's wrong key, which is no letter race.
          {GameScreen::letter_results, {escape_key}}},
         {RaceKind::letters}},
        {"a letter race left by F2",
         SkillLevel::advanced,
         {{GameScreen::letter_race, {'9'_key, f2_key}},
          {GameScreen::letter_introduction, {escape_key}}},
         {}},
        {"a letter race left by ESC",
         SkillLevel::advanced,
         {{GameScreen::letter_race, {'9'_key, escape_key}}},
         {}},
        {"a word race left by ESC",
         SkillLevel::advanced,
         {{GameScreen::word_race, {'x'_key, escape_key}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.set_skill(c.skill_level);
        give_page_key_codes(rig.console);
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            const auto& [screen, keys] = c.pages[page];
            for (const console::Key key : keys) {
                rig.press(key, 1ms);
            }
            const GameScreen next = rig.run_one(screen);
            if (page + 1 < c.pages.size()) {
                ASSERT_EQ(next, c.pages[page + 1].first) << "after page " << page;
            }
        }
        std::vector<RaceKind> recorded;
        for (const progress::RaceRecord& race : races(rig)) {
            recorded.push_back(race.race_kind);
        }
        EXPECT_EQ(recorded, c.recorded);
    }
}

// The exercise pages keep no record of their own: the times of their keys
// typed right go with the record of the next race, and only with it. A
// wrong key costs its beep of 220 ms before the next is read.
TEST(RaceRecord, TheTimesOfTheExercisesGoWithTheNextRace) {
    RaceRig rig;
    rig.set_skill(SkillLevel::beginning);
    give_page_key_codes(rig.console);
    const std::string line(drill_line(1, 2));
    rig.type("x", 150ms);
    rig.type(line, 150ms);
    ASSERT_EQ(rig.run_one(GameScreen::exercise_2), GameScreen::exercise_3);
    // Two races left at once, without an error: each results page records
    // its race and leads to the congratulations.
    for (int race = 0; race < 2; ++race) {
        rig.press(f1_key, 1ms);
        ASSERT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::letter_results);
        rig.run_one(GameScreen::letter_results);
    }
    ASSERT_EQ(races(rig).size(), 2u);
    // Each character's kept times: how many, and their sum in ms.
    const auto times = [](const KeyTally& tally) {
        std::map<unsigned char, std::pair<std::int64_t, std::int64_t>> kept;
        for (const progress::CharacterCount& count : tally.characters()) {
            if (count.timed > 0) {
                kept[count.character] = {count.timed, count.time_ms};
            }
        }
        return kept;
    };
    KeyTally expected;
    expected.time_to_type(code(line[0]), 220ms);
    for (const char character : line.substr(1)) {
        expected.time_to_type(code(character), 150ms);
    }
    EXPECT_EQ(times(races(rig)[0].keys), times(expected));
    EXPECT_TRUE(times(races(rig)[1].keys).empty());
}

// A log that refuses every record changes nothing the player sees or
// hears; it only counts what was lost.
TEST(RaceRecord, RefusedRecordsLeaveTheScreensAsTheyWere) {
    const auto play = [](RaceRig& rig) {
        rig.backend.record_frames();
        rig.press('9'_key, 1ms);
        rig.press(f1_key, 1ms);
        rig.press(escape_key, 1ms);
        rig.run_one(GameScreen::letter_race);
        rig.run_one(GameScreen::letter_results);
    };
    RaceRig kept;
    play(kept);
    RaceRig refused;
    refused.progress_log.refuse("the disk is full");
    play(refused);

    EXPECT_EQ(kept.progress_log.races().size(), 1u);
    EXPECT_TRUE(refused.progress_log.races().empty());
    const auto failure = refused.progress_log.failure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->unsaved_records, 1);
    EXPECT_EQ(failure->reason, "the disk is full");

    const auto& kept_frames = kept.backend.frames();
    const auto& refused_frames = refused.backend.frames();
    ASSERT_EQ(kept_frames.size(), refused_frames.size());
    for (std::size_t frame = 0; frame < kept_frames.size(); ++frame) {
        EXPECT_EQ(kept_frames[frame].at, refused_frames[frame].at) << frame;
        for (int r = 1; r <= 25; ++r) {
            EXPECT_EQ(kept_frames[frame].screen.row_text(r),
                      refused_frames[frame].screen.row_text(r))
                << "frame " << frame << ", row " << r;
        }
    }
    EXPECT_EQ(kept.backend.played().size(), refused.backend.played().size());
}

}  // namespace
}  // namespace game
