// The judgement of the keys and the focus keys that --adapt practises.
#include "progress/focus_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace progress {
namespace {

// One character's keys of a day: due, typed right and wrong, and its times
// as a count and a mean.
DayCharacterKeys keys_of(const char* day, unsigned char character, std::int64_t due,
                         std::int64_t wrong, std::int64_t timed = 0, std::int64_t mean_ms = 0) {
    return {day, character, {due, due, wrong, timed, timed * mean_ms}};
}

// Ten keys typed right in 200 ms on average, 40 times each.
std::vector<DayCharacterKeys> typical_keys(const char* day = "2026-12-21") {
    std::vector<DayCharacterKeys> days;
    for (const char character : std::string("asdfjkl;gh")) {
        days.push_back(keys_of(day, static_cast<unsigned char>(character), 40, 0, 40, 200));
    }
    return days;
}

const KeyWeakness* judged(const std::vector<KeyWeakness>& keys, unsigned char character) {
    for (const KeyWeakness& key : keys) {
        if (key.character == character) {
            return &key;
        }
    }
    return nullptr;
}

// weakness = slowness × (1 + 5 × error rate), the error rate taken over
// the keys typed while the key was due (right ones and wrong ones).
TEST(FocusKeys, WeaknessWeighsSlownessAndErrorsTogether) {
    const struct {
        const char* name;
        std::int64_t wrong;  // besides 40 right
        std::int64_t mean_ms;
        float weakness;
    } cases[] = {
        {"typical", 0, 200, 1.0f},
        {"one wrong key in ten typed", 40 / 9, 200, 1.0f + 5.0f * 4 / 44},
        {"twice as slow", 0, 400, 2.0f},
        {"twice as slow and a fifth wrong", 10, 400, 2.0f * (1 + 5 * 0.2f)},
        {"quicker than typical", 0, 100, 0.5f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<DayCharacterKeys> days = typical_keys();
        days.push_back(keys_of("2026-12-21", 'e', 40, row.wrong, 40, row.mean_ms));
        const std::vector<KeyWeakness> keys = judged_keys(days);
        const KeyWeakness* e = judged(keys, 'e');
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->weakness, row.weakness, 1e-4);
    }
}

TEST(FocusKeys, AKeyDueFewerThanTwentyTimesIsNotJudged) {
    std::vector<DayCharacterKeys> days = typical_keys();
    days.push_back(keys_of("2026-12-21", 'q', 19, 19, 19, 2000));
    days.push_back(keys_of("2026-12-21", 'z', 20, 0));
    const std::vector<KeyWeakness> keys = judged_keys(days);
    EXPECT_EQ(judged(keys, 'q'), nullptr);
    ASSERT_NE(judged(keys, 'z'), nullptr);
    // Without times of its own a key counts as typical in speed.
    EXPECT_EQ(judged(keys, 'z')->slowness, std::nullopt);
    EXPECT_EQ(judged(keys, 'z')->weakness, 1.0f);
    EXPECT_EQ(focus_characters(focus_keys(days)), "");
}

// The typical key is the median of the keys' mean times; a key's own
// times count once twenty of them are kept.
TEST(FocusKeys, SlownessIsAgainstTheMedianKey) {
    std::vector<DayCharacterKeys> days = {
        keys_of("2026-12-21", 'a', 30, 0, 20, 100), keys_of("2026-12-21", 's', 30, 0, 20, 200),
        keys_of("2026-12-21", 'd', 30, 0, 20, 300), keys_of("2026-12-21", 'f', 30, 0, 20, 900),
        keys_of("2026-12-21", 'g', 30, 0, 19, 5000)};
    std::vector<KeyWeakness> keys = judged_keys(days);
    EXPECT_NEAR(*judged(keys, 'f')->slowness, 900.0f / 250, 1e-4);  // (200 + 300) / 2
    EXPECT_EQ(judged(keys, 'g')->slowness, std::nullopt);
    days.pop_back();
    days.push_back(keys_of("2026-12-21", 'h', 30, 0, 20, 250));
    keys = judged_keys(days);
    EXPECT_NEAR(*judged(keys, 'f')->slowness, 900.0f / 250, 1e-4);  // the middle of five
}

TEST(FocusKeys, TheFocusIsAtMostFourKeysFromAQuarterWeakerThanTypical) {
    std::vector<DayCharacterKeys> days = typical_keys();
    const struct {
        unsigned char character;
        std::int64_t mean_ms;
    } slow[] = {{'q', 250}, {'w', 249}, {'e', 600}, {'r', 500}, {'t', 400}, {'y', 300}};
    for (const auto& key : slow) {
        days.push_back(keys_of("2026-12-21", key.character, 40, 0, 40, key.mean_ms));
    }
    EXPECT_EQ(focus_characters(focus_keys(days)), "erty");
    days.erase(days.end() - 4, days.end() - 1);  // e, r and t go
    EXPECT_EQ(focus_characters(focus_keys(days)), "yq") << "250 ms is a quarter over 200 ms";
}

// Each key is judged on its latest days until it has come up 100 times, so
// a key mended lately leaves the focus; one typed little lately is still
// judged on the older days too.
TEST(FocusKeys, EachKeyIsJudgedOnItsLatestHundredTimesDue) {
    std::vector<DayCharacterKeys> days = typical_keys("2026-12-21");
    days.push_back(keys_of("2026-12-21", 'e', 60, 0, 60, 200));
    days.push_back(keys_of("2026-12-21", 'r', 10, 0, 10, 200));
    std::vector<DayCharacterKeys> older = typical_keys("2026-12-14");
    older.push_back(keys_of("2026-12-14", 'e', 200, 60, 200, 200));  // counts: 60 + 40 < 100
    older.push_back(keys_of("2026-12-10", 'e', 200, 100, 200, 200));
    older.push_back(keys_of("2026-12-14", 'r', 200, 60, 200, 200));
    days.insert(days.end(), older.begin(), older.end());
    const std::vector<KeyWeakness> keys = judged_keys(days);
    EXPECT_EQ(judged(keys, 'e')->due, 260);
    EXPECT_NEAR(judged(keys, 'e')->error_rate, 60.0f / 320, 1e-4);
    EXPECT_EQ(judged(keys, 'r')->due, 210);

    std::vector<DayCharacterKeys> mended = typical_keys("2026-12-21");
    mended.push_back(keys_of("2026-12-21", 'e', 100, 0, 100, 200));
    mended.insert(mended.end(), older.begin(), older.end());
    EXPECT_EQ(focus_characters(focus_keys(mended)), "r");
}

TEST(FocusKeys, KeysThatNoKeyTypesAreNeverJudged) {
    std::vector<DayCharacterKeys> days = typical_keys();
    days.push_back(keys_of("2026-12-21", '\t', 40, 40));
    days.push_back(keys_of("2026-12-21", 127, 40, 40));
    days.push_back(keys_of("2026-12-21", 130, 40, 40));  // é
    EXPECT_EQ(focus_characters(focus_keys(days)), "\x82");
}

}  // namespace
}  // namespace progress
