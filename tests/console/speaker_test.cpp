// The note strings of the tune service and the beep, the speaker queue,
// and the console's sounds through it.
#include "console/speaker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "console/test_backend.h"

namespace console {
namespace {

using namespace std::chrono_literals;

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

// --- The speaker queue ---------------------------------------------------

class SpeakerQueueTest : public ::testing::Test {
  protected:
    static constexpr SpeakerQueue::Time start{};

    std::vector<Tone> notes(const char* note_string) {
        return parse_note_string(note_string, m_settings);
    }

    SpeakerQueue queue;

  private:
    TuneSettings m_settings;
};

TEST_F(SpeakerQueueTest, EntriesPlayOneAfterAnotherFromWhenEachIsTaken) {
    EXPECT_TRUE(queue.take({beep_tone()}, start));
    EXPECT_EQ(queue.end(), start + 220ms);
    // "L8 ABC": three notes of 0.25 s behind the beep.
    EXPECT_TRUE(queue.take(notes("L8 ABC"), start + 100ms));
    EXPECT_EQ(queue.end(), start + 970ms);
    // Taken after the queue has played out, an entry starts at once.
    EXPECT_TRUE(queue.take({beep_tone()}, start + 5s));
    EXPECT_EQ(queue.end(), start + 5220ms);
}

// The landing note of an Advanced letter race comes every 0.38 s and
// lasts 0.5 s: only one of them is ever waiting.
TEST_F(SpeakerQueueTest, ASoundAlreadyWaitingIsNotQueuedAgain) {
    struct Case {
        const char* name;
        std::chrono::milliseconds asked_at;
        bool beep;
        bool taken;
    };
    // A beep sounds from 0 to 220 ms; a second one waits from 220 to 440 ms.
    const Case cases[] = {
        {"first beep", 0ms, true, true},
        {"second beep, while the first sounds", 10ms, true, true},
        {"third beep, the second still waiting", 20ms, true, false},
        {"a note is another sound", 30ms, false, true},
        {"the note waits after the second beep", 40ms, false, false},
        {"the second beep has started", 230ms, true, true},
        {"the note has started as well", 450ms, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tones = c.beep ? std::vector<Tone>{beep_tone()} : notes("A");
        EXPECT_EQ(queue.take(tones, start + c.asked_at), c.taken);
    }
    // 3 beeps of 0.22 s and 2 notes of 0.5 s.
    EXPECT_EQ(queue.end(), start + 1660ms);
}

// The title tune repeats notes within itself and follows another tune: it
// is still one entry, played whole.
TEST_F(SpeakerQueueTest, ANoteStringIsOneEntryPlayedWhole) {
    EXPECT_TRUE(queue.take(notes("MB ABC BCA FGE GFE ABC"), start));
    EXPECT_EQ(queue.end(), start + 7500ms);
    EXPECT_TRUE(queue.take(notes("A"), start + 1s));
    EXPECT_TRUE(queue.take(notes("MB FGGF"), start + 1s));
    EXPECT_FALSE(queue.take(notes("MB FGGF"), start + 2s));
    EXPECT_EQ(queue.end(), start + 10s);
}

TEST_F(SpeakerQueueTest, HoldsThirtyTwoEntriesAndDropsTheRest) {
    // Notes of lengths 1 to 32 are 32 different sounds.
    for (int length = 1; length <= 32; ++length) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(queue.take(notes(("L" + std::to_string(length) + " C").c_str()), start));
    }
    const SpeakerQueue::Time full_end = queue.end();
    EXPECT_FALSE(queue.take({beep_tone()}, start + 1s));
    EXPECT_EQ(queue.end(), full_end);
    // The first entry (L1, two seconds) has played out: there is room again.
    EXPECT_TRUE(queue.take({beep_tone()}, start + 2s));
    EXPECT_EQ(queue.end(), full_end + 220ms);
}

TEST_F(SpeakerQueueTest, ANoteStringWithNoNoteIsNoEntry) {
    EXPECT_FALSE(queue.take(notes("mb ms l64"), start));
    EXPECT_EQ(queue.end(), start);
}

// --- The console's sounds ------------------------------------------------

// Three beeps asked for at once: the third coalesces with the second, which
// still waits. A beep in the foreground then waits for the two that play,
// not for all that was asked for.
TEST(ConsoleSound, ForegroundWaitEndsWithWhatTheOutputPlays) {
    TestTerminal terminal;
    terminal.console.play("MB");
    for (int beeps = 0; beeps < 3; ++beeps) {
        terminal.console.beep();
    }
    EXPECT_EQ(terminal.backend.played().size(), 2u);
    terminal.console.play("MF");
    terminal.console.beep();
    EXPECT_EQ(terminal.backend.played().size(), 2u);
    EXPECT_EQ(terminal.backend.elapsed(), 440ms);
    // Now nothing waits: the next beep plays, and is waited for.
    terminal.console.beep();
    EXPECT_EQ(terminal.backend.played().size(), 3u);
    EXPECT_EQ(terminal.backend.elapsed(), 660ms);
}

}  // namespace
}  // namespace console
