// The note strings of the tune service and the beep.
#include "console/speaker.h"

#include <gtest/gtest.h>

namespace console {
namespace {

struct ExpectedTone {
    float frequency;
    double sounding;  // seconds
    double rest;
};

void expect_tones(const std::vector<Tone>& tones, const std::vector<ExpectedTone>& expected) {
    ASSERT_EQ(tones.size(), expected.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tones[i].kind, ToneKind::note);
        EXPECT_FLOAT_EQ(tones[i].frequency, expected[i].frequency);
        EXPECT_DOUBLE_EQ(tones[i].sounding.count(), expected[i].sounding);
        EXPECT_DOUBLE_EQ(tones[i].rest.count(), expected[i].rest);
    }
}

TEST(NoteString, NotesLengthsAndArticulationFromTheStartSettings) {
    // A length-n note lasts 4/n beats of 0.5 s: L4 0.5 s, L8 0.25 s, L2 1 s.
    // Normal play sounds 7/8 of it, staccato 3/4; the rest is silent.
    struct Row {
        const char* notes;
        std::vector<ExpectedTone> tones;
    };
    const std::vector<Row> rows = {
        {"A", {{1760, 0.4375, 0.0625}}},
        {"CDEFGAB",
         {{1047, 0.4375, 0.0625},
          {1175, 0.4375, 0.0625},
          {1319, 0.4375, 0.0625},
          {1397, 0.4375, 0.0625},
          {1568, 0.4375, 0.0625},
          {1760, 0.4375, 0.0625},
          {1976, 0.4375, 0.0625}}},
        {"L8 ABC", {{1760, 0.21875, 0.03125}, {1976, 0.21875, 0.03125}, {1047, 0.21875, 0.03125}}},
        {"l2 g", {{1568, 0.875, 0.125}}},
        {"L1F", {{1397, 1.75, 0.25}}},
        {"L64 E", {{1319, 0.02734375, 0.00390625}}},
        {"MS L2 G", {{1568, 0.75, 0.25}}},
        {"ms mn a", {{1760, 0.4375, 0.0625}}},
        // The length applies to the notes after it only.
        {"A L8 A", {{1760, 0.4375, 0.0625}, {1760, 0.21875, 0.03125}}},
        // Blanks between a command and its number, and in place of nothing.
        {"  L 8  B ", {{1976, 0.21875, 0.03125}}},
        {"M S A", {{1760, 0.375, 0.125}}},
        // Out of range or missing lengths keep the length in force.
        {"L0 A", {{1760, 0.4375, 0.0625}}},
        {"L65 A", {{1760, 0.4375, 0.0625}}},
        {"L99999999999 A", {{1760, 0.4375, 0.0625}}},
        {"L A", {{1760, 0.4375, 0.0625}}},
        // Unknown characters are skipped, with the digits that follow them;
        // an unknown mode letter is taken with its "M".
        {"T120 A", {{1760, 0.4375, 0.0625}}},
        {"A8#", {{1760, 0.4375, 0.0625}}},
        {"ML", {}},
        {"MLB", {{1976, 0.4375, 0.0625}}},
        {"M", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.notes);
        TuneSettings settings;
        expect_tones(parse_note_string(row.notes, settings), row.tones);
    }
}

TEST(NoteString, ModesSetBackgroundOrForegroundPlay) {
    struct Row {
        const char* notes;
        bool background;
    };
    const Row rows[] = {
        {"MB", true}, {"mb", true}, {"MB MF", false}, {"MF", false}, {"A", false}, {"MFMB", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.notes);
        TuneSettings settings;
        parse_note_string(row.notes, settings);
        EXPECT_EQ(settings.background, row.background);
    }
}

TEST(NoteString, PracticeSetUpPlaysNothingAndSetsBackgroundStaccatoLength64) {
    TuneSettings settings;
    EXPECT_TRUE(parse_note_string("mb ms l64", settings).empty());
    EXPECT_TRUE(settings.background);
    EXPECT_TRUE(settings.staccato);
    EXPECT_EQ(settings.length, 64);
}

TEST(NoteString, SettingsStayFromOneStringToTheNext) {
    TuneSettings settings;
    parse_note_string("MB MS L8", settings);
    // 0.25 s a note, 3/4 of it sounding.
    expect_tones(parse_note_string("A", settings), {{1760, 0.1875, 0.0625}});
    EXPECT_TRUE(settings.background);
    parse_note_string("MN MF", settings);
    expect_tones(parse_note_string("A", settings), {{1760, 0.21875, 0.03125}});
    EXPECT_FALSE(settings.background);
}

}  // namespace
}  // namespace console
