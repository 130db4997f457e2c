// The records in memory: the per-character tally as keys come, the key
// form of the poll, the stored time text, and the logs that keep records
// in memory or nowhere.
#include "progress/progress_record.h"

#include <gtest/gtest.h>

#include "progress/progress_log.h"

namespace progress {
namespace {

using Counts = std::vector<CharacterCount>;
using Wrong = std::vector<WrongKey>;

// A word race's word "sad" at the typing rules of the game: s right, the
// space bar too early (wrong for "a"), a, then d typed as f twice, d, and
// one key after the last character.
KeyTally sad_with_mistakes() {
    KeyTally tally;
    for (const char c : std::string("sad")) {
        tally.came_up(static_cast<unsigned char>(c));
    }
    tally.typed_right('s');
    tally.typed_wrong('a', ' ');
    tally.typed_right('a');
    tally.typed_wrong('d', 'f');
    tally.typed_wrong('d', 'f');
    tally.typed_right('d');
    tally.typed_wrong(std::nullopt, 'x');
    return tally;
}

TEST(KeyTally, CountsEachCharacterAndEachPairOfWrongKeys) {
    const KeyTally tally = sad_with_mistakes();
    EXPECT_EQ(tally.characters(), (Counts{{'a', 1, 1}, {'d', 1, 1}, {'s', 1, 1}}));
    EXPECT_EQ(tally.wrong_keys(), (Wrong{{'a', ' ', 1}, {'d', 'f', 2}, {std::nullopt, 'x', 1}}));
    EXPECT_EQ(tally.right_keys(), 3);
    EXPECT_EQ(tally.wrong_key_count(), 4);
    EXPECT_FALSE(tally.empty());
}

TEST(KeyTally, ALetterThatFellAndWasNeverTypedCountsAsCameUpOnly) {
    // A letter race: f fell twice, was hit once and lost once; j was hit
    // after two wrong keys.
    KeyTally tally;
    tally.came_up('f');
    tally.typed_right('f');
    tally.came_up('f');
    tally.came_up('j');
    tally.typed_wrong('j', 'k');
    tally.typed_wrong('j', 'h');
    tally.typed_right('j');
    EXPECT_EQ(tally.characters(), (Counts{{'f', 2, 1}, {'j', 1, 1}}));
    EXPECT_EQ(tally.wrong_keys(), (Wrong{{'j', 'k', 1}, {'j', 'h', 1}}));
}

TEST(KeyTally, CharactersAboveTheAsciiRangeAreCountedLikeAnyOther) {
    KeyTally tally;
    tally.came_up(130);  // é in code page 437
    tally.typed_wrong(130, 'e');
    tally.came_up(255);
    tally.typed_right(255);
    EXPECT_EQ(tally.characters(), (Counts{{130, 1, 0}, {255, 1, 1}}));
    EXPECT_EQ(tally.wrong_keys(), (Wrong{{130, 'e', 1}}));
}

// Times outside 40 ms to 12 s are a key held down or a pause, not typing.
TEST(KeyTally, KeepsTheTimesToTypeWithinTheirBounds) {
    using std::chrono::microseconds;
    using std::chrono::milliseconds;
    const struct {
        std::chrono::steady_clock::duration time;
        std::int64_t timed;
        std::int64_t time_ms;
    } cases[] = {
        {microseconds(39'999), 0, 0},     {milliseconds(40), 1, 40},
        {microseconds(180'700), 1, 180},  {milliseconds(12'000), 1, 12'000},
        {microseconds(12'000'001), 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.time.count());
        KeyTally tally;
        tally.time_to_type('e', row.time);
        const Counts expected =
            row.timed == 0 ? Counts{} : Counts{{'e', 0, 0, row.timed, row.time_ms}};
        EXPECT_EQ(tally.characters(), expected);
    }
}

// The times of the pages before a race go with the race's record, their
// counts do not.
TEST(KeyTally, AddsTheTimesOfAnotherTallyAndNothingElse) {
    KeyTally race = sad_with_mistakes();
    race.time_to_type('s', std::chrono::milliseconds(300));
    KeyTally pages;
    pages.came_up('s');
    pages.typed_right('s');
    pages.time_to_type('s', std::chrono::milliseconds(200));
    pages.time_to_type(';', std::chrono::milliseconds(500));
    race.add_times(pages);
    EXPECT_EQ(race.characters(),
              (Counts{{';', 0, 0, 1, 500}, {'a', 1, 1}, {'d', 1, 1}, {'s', 1, 1, 2, 500}}));
}

TEST(KeyTally, ANewTallyIsEmpty) {
    EXPECT_TRUE(KeyTally{}.empty());
    KeyTally only_wrong;
    only_wrong.typed_wrong(std::nullopt, 'q');
    EXPECT_FALSE(only_wrong.empty());
}

TEST(KeyCharacter, OneCharacterKeysAreThemselvesAndCodePairsHaveNone) {
    EXPECT_EQ(key_character(console::keys::character('e')), 'e');
    EXPECT_EQ(key_character(console::keys::character(0x84)), 0x84);
    EXPECT_EQ(key_character(console::keys::f1), key_without_character);
    EXPECT_EQ(key_character(console::keys::up), key_without_character);  // cursor up
}

TEST(RecordTime, IsTheLocalTimeInAFormThatSortsAsText) {
    EXPECT_EQ(record_time_text({2024, 5, 1, 9, 3, 7, 99}), "2024-05-01T09:03:07");
    EXPECT_LT(record_time_text({2023, 12, 31, 23, 59, 59, 0}),
              record_time_text({2024, 1, 1, 0, 0, 0, 0}));
}

TEST(MemoryProgressLog, KeepsRecordsUntilToldToRefuseThem) {
    MemoryProgressLog log;
    RaceRecord race;
    race.score = 24;
    race.keys = sad_with_mistakes();
    log.record(race);
    log.record(SessionRecord{});
    ASSERT_EQ(log.races().size(), 1u);
    EXPECT_EQ(log.races()[0].keys, race.keys);
    EXPECT_EQ(log.sessions().size(), 1u);
    EXPECT_FALSE(log.failure());

    log.refuse("the disk is full");
    log.record(race);
    log.record(SessionRecord{});
    EXPECT_EQ(log.races().size(), 1u);
    ASSERT_TRUE(log.failure());
    EXPECT_EQ(log.failure()->unsaved_records, 2);
    EXPECT_EQ(failure_line(*log.failure()), "progress was not saved (2 records): the disk is full");
}

TEST(FailureLine, NamesNoCountForASingleRecord) {
    EXPECT_EQ(failure_line({1, "the disk is full"}), "progress was not saved: the disk is full");
}

TEST(NoProgressLog, KeepsNothingAndNeverFails) {
    NoProgressLog log;
    log.record(RaceRecord{});
    log.record(SessionRecord{});
    EXPECT_FALSE(log.failure());
}

}  // namespace
}  // namespace progress
