// The number forms, rounding, the value of a text and the random numbers.
#include "console/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "console/error_stop.h"

namespace console {
namespace {

struct FormCase {
    float value;
    const char* screen;
    const char* record;
};

TEST(PrintedNumber, ScreenAndRecordForms) {
    const FormCase cases[] = {
        // The forms as the programs show them.
        {250.0f, " 250 ", "250"},
        {-3.0f, "-3 ", "-3"},
        {0.0f, " 0 ", "0"},
        {-0.0f, " 0 ", "0"},
        {0.5f, " .5 ", ".5"},
        {1.0f / 3.0f, " .3333333 ", ".3333333"},
        {12345678.0f, " 1.234568E+07 ", "1.234568E+07"},
        // Plain form up to n + e = 7, exponent form beyond.
        {1234567.0f, " 1234567 ", "1234567"},
        {9999999.0f, " 9999999 ", "9999999"},
        {10000000.0f, " 1E+07 ", "1E+07"},
        {-12345678.0f, "-1.234568E+07 ", "-1.234568E+07"},
        // Plain form down to e = -7, exponent form below.
        {1e-7f, " .0000001 ", ".0000001"},
        {1.5e-7f, " 1.5E-07 ", "1.5E-07"},
        {0.01234567f, " 1.234567E-02 ", "1.234567E-02"},
        {0.1234567f, " .1234567 ", ".1234567"},
        // Rounding half up on the exact value: 0.01 is held as
        // 0.0099999997..., which rounds up to .01; 2/3 as .6666667.
        {0.01f, " .01 ", ".01"},
        {2.0f / 3.0f, " .6666667 ", ".6666667"},
        {-2.5f, "-2.5 ", "-2.5"},
        // 16777217 is not a float: 16777216 is held, 1.677722E+07 shown.
        {16777216.0f, " 1.677722E+07 ", "1.677722E+07"},
        // Exact halves round up, never to even: 1234568.5 is held exactly.
        {1234568.5f, " 1234569 ", "1234569"},
        // 9999999.5 is no float: it is held as 10000000, shown 1E+07.
        {9999999.5f, " 1E+07 ", "1E+07"},
        // 9.9999995e-17 is held as 9.999999507e-17, whose 8th digit 5
        // rounds up and carries through every 9 into 1E-16.
        {9.9999995e-17f, " 1E-16 ", "1E-16"},
        // 0.1f is 0.100000001490116...: the digits past the 7th are dropped.
        {0.1f, " .1 ", ".1"},
        {100.25f, " 100.25 ", "100.25"},
        // The ends of the single-precision range.
        {std::numeric_limits<float>::max(), " 3.402823E+38 ", "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 ", "1.401298E-45"},
    };
    for (const FormCase& row : cases) {
        SCOPED_TRACE(row.record);
        EXPECT_EQ(printed_number(row.value), row.screen);
        EXPECT_EQ(record_number(row.value), row.record);
    }
}

TEST(PrintedNumber, ValueThatIsNotARealStopsWithOverflow) {
    EXPECT_THROW(printed_number(std::numeric_limits<float>::infinity()), ErrorStop);
    EXPECT_THROW(record_number(std::numeric_limits<float>::quiet_NaN()), ErrorStop);
}

struct FieldCase {
    float value;
    const char* field;
};

TEST(DecimalField, RightAlignedWithTwoDecimals) {
    const FieldCase cases[] = {
        {0.0f, "  0.00"},
        {100.0f, "100.00"},
        {2.0f / 3.0f * 100.0f, " 66.67"},
        {0.5f, "  0.50"},
        {0.004f, "  0.00"},
        {0.125f, "  0.13"},  // an exact half rounds up, not to even
        {0.005f, "  0.01"},  // the 7-digit form .005 rounds up
        {2.675f, "  2.68"},  // held as 2.67499995..., read as 2.675
        {999.994f, "999.99"},
        {-5.5f, " -5.50"},
        {-99.99f, "-99.99"},
        {-0.001f, "  0.00"},  // no sign on a value shown as zero
        // Too long: "%" and every place needed, the field growing right.
        {999.995f, "%1000.00"},
        {1234.5f, "%1234.50"},
        {-100.0f, "%-100.00"},
        {12345678.0f, "%12345680.00"},
    };
    for (const FieldCase& row : cases) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(decimal_field(row.value), row.field);
    }
}

TEST(WholeField, RightAlignedWithGroupCommas) {
    const FieldCase cases[] = {
        {0.0f, "     0"},        {7.0f, "     7"},           {999.0f, "   999"},
        {1234.0f, " 1,234"},     {12345.0f, "12,345"},       {2.5f, "     3"},
        {-2.5f, "    -3"},       {-1234.0f, "-1,234"},       {123456.0f, "%123,456"},
        {-12345.0f, "%-12,345"}, {1234567.0f, "%1,234,567"},
    };
    for (const FieldCase& row : cases) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(whole_field(row.value), row.field);
    }
}

TEST(RoundToWhole, NearestWithHalvesAwayFromZero) {
    const struct {
        float value;
        std::int16_t whole;
    } cases[] = {
        {2.5f, 3},         {-2.5f, -3},         {2.4999998f, 2},     {0.5f, 1},
        {-0.5f, -1},       {0.4999999f, 0},     {1.5f, 2},           {32767.0f, 32767},
        {32767.4f, 32767}, {-32768.0f, -32768}, {-32768.4f, -32768},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(round_to_whole(row.value), row.whole);
    }
}

TEST(RoundToWhole, OutsideSixteenBitsStopsWithOverflow) {
    for (const float value :
         {32767.5f, 32768.0f, -32768.5f, -40000.0f, 1e10f, std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        try {
            round_to_whole(value);
            ADD_FAILURE() << "no error stop";
        } catch (const ErrorStop& stop) {
            EXPECT_STREQ(stop.what(), "Overflow");
        }
    }
}

TEST(WholePart, LargestWholeNumberNotAbove) {
    EXPECT_EQ(whole_part(-0.5f), -1.0f);
    EXPECT_EQ(whole_part(2.999f), 2.0f);
    EXPECT_EQ(whole_part(-3.0f), -3.0f);
    EXPECT_EQ(whole_part(0.0f), 0.0f);
}

TEST(ValueOfText, ReadsAsFarAsTheNumberGoes) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"07", 7.0f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"-1", -1.0f},
        {"+2", 2.0f},
        {"   250", 250.0f},
        {"250,3", 250.0f},
        {"12ab", 12.0f},
        {"1.5.5", 1.5f},
        {"- 1", 0.0f},  // blanks only before the sign
        // Exponents: E or D, either case, with an optional sign.
        {"1e", 1.0f},
        {"1E+", 1.0f},
        {"1.5E3", 1500.0f},
        {"25d-1", 2.5f},
        {"2D+2", 200.0f},
        {"1e-99", 0.0f},
        // No digits read as 0.
        {"abc", 0.0f},
        {"", 0.0f},
        {"   ", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"e5", 0.0f},
        // The nearest single-precision value, not one rounded twice.
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},
        {"16777219", 16777220.0f},
        {"3.4028234e38", std::numeric_limits<float>::max()},
        {"0.000000000000000000000000000000000000000000001401298464", 1.4e-45f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(value_of_text(row.text), row.value);
    }
}

TEST(ValueOfText, ValueBeyondSinglePrecisionStopsWithOverflow) {
    for (const char* text : {"1e39", "4e38", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(value_of_text(text), ErrorStop);
    }
}

TEST(ValueOfText, ReadsBackEveryRecordForm) {
    for (const float value : {250.0f, -3.0f, 0.5f, 1.0f / 3.0f, 12345678.0f, 1.5e-7f}) {
        SCOPED_TRACE(value);
        const float back = value_of_text(record_number(value));
        EXPECT_NEAR(back, value, std::abs(value) * 1e-6f);
    }
}

TEST(Random, StaysBelowOneAndSpreadsEvenly) {
    Random random(0);
    std::array<int, 10> tenths{};
    constexpr int draws = 100000;
    for (int draw = 0; draw < draws; ++draw) {
        const float value = random.next();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        ++tenths[static_cast<std::size_t>(value * 10.0f)];
    }
    // Each tenth expects 10000 with a standard deviation near 95.
    for (const int count : tenths) {
        EXPECT_NEAR(count, draws / 10, 500);
    }
}

TEST(Random, SameSeedSameSequenceAndNeighbouringSeedsDiffer) {
    Random first(42);
    Random second(7);
    second.reseed(42);
    Random neighbour(43);
    int equal_to_neighbour = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const float value = first.next();
        EXPECT_EQ(value, second.next());
        equal_to_neighbour += value == neighbour.next() ? 1 : 0;
    }
    EXPECT_LT(equal_to_neighbour, 5);
}

TEST(Random, WholeNumbersFromOneToNComeUpEach) {
    // As the programs pick: whole part of the random number times n, plus 1.
    Random random(-12345);
    constexpr int n = 70;
    std::array<int, n + 1> seen{};
    for (int draw = 0; draw < 7000; ++draw) {
        const float pick = whole_part(random.next() * n) + 1.0f;
        ASSERT_GE(pick, 1.0f);
        ASSERT_LE(pick, static_cast<float>(n));
        ++seen[static_cast<std::size_t>(pick)];
    }
    for (int pick = 1; pick <= n; ++pick) {
        EXPECT_GT(seen[static_cast<std::size_t>(pick)], 0) << pick;
    }
}

}  // namespace
}  // namespace console
