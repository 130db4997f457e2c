// The practice lines of --adapt: focus keys brought up from the file's
// own lines first and from lines of words when the file holds too few,
// every line typable to its end, none of the last ten again, the file read
// in order a few lines at a time, and the word lists read only when a
// line of words is wanted.
#include "practice/adapted_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "practice/adapted_practice.h"
#include "practice_fixture.h"

namespace practice {
namespace {

// A fixed sequence of numbers in [0, 1).
RandomNumbers steps() {
    return [n = 0]() mutable { return static_cast<float>((n++ * 7919) % 1000) / 1000.0f; };
}

// Thirty lines with no q and one rich in it.
std::vector<std::string> lines_with_one_rich_in_q() {
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        lines.push_back("line " + std::to_string(i) + " of plain words for the hands");
    }
    lines[17] = "quick quiet queens quote the quiz";
    return lines;
}

// Feeds the lines as the practice file gives them, the file coming round
// at its end, and takes `count` lines.
std::vector<std::string> chosen_lines(AdaptedLines& adapted, const std::vector<std::string>& file,
                                      int count) {
    std::vector<std::string> shown;
    std::size_t next = 0;
    const RandomNumbers random = steps();
    for (int i = 0; i < count; ++i) {
        for (std::size_t read = adapted.lines_wanted(); read > 0; --read) {
            adapted.take_file_line(file[next]);
            next = (next + 1) % file.size();
        }
        shown.push_back(adapted.next_line(random));
    }
    return shown;
}

TEST(FittedLine, ALongLineIsCutAtItsLastBlankWithinSeventyNineCharacters) {
    const std::string words = std::string(70, 'a') + " " + std::string(20, 'b');
    const struct {
        std::string line;
        std::string fitted;
    } cases[] = {
        {std::string(79, 'x'), std::string(79, 'x')},
        {std::string(80, 'x'), std::string(79, 'x')},  // no blank: cut hard
        {words, std::string(70, 'a')},
        {std::string(79, 'a') + " b", std::string(79, 'a')},
        {" " + std::string(90, 'a'), " " + std::string(78, 'a')},  // a blank at the start only
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(fitted_line(row.line), row.fitted);
    }
}

TEST(AdaptedLines, AFileLineRichInTheFocusKeyComesFirstAndNotAgainWithinTen) {
    AdaptedLines adapted("q");
    const std::vector<std::string> file = lines_with_one_rich_in_q();
    const std::vector<std::string> shown = chosen_lines(adapted, file, 40);
    EXPECT_EQ(shown.front(), file[17]);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t before = i >= 10 ? i - 10 : 0; before < i; ++before) {
            EXPECT_NE(shown[i], shown[before]) << "line " << i;
        }
    }
}

// The file's q come only in its one rich line, and not often enough; the
// lines made of its words bring q up, each word holding it.
TEST(AdaptedLines, WordsOfTheFileMakeLinesWhenItsLinesHoldTooFew) {
    AdaptedLines adapted("q");
    const std::vector<std::string> file = lines_with_one_rich_in_q();
    const std::vector<std::string> shown = chosen_lines(adapted, file, 50);
    const std::set<std::string> file_words = {"quick", "quiet", "queens", "quote", "quiz"};
    int made = 0;
    for (const std::string& line : shown) {
        if (std::find(file.begin(), file.end(), line) != file.end()) {
            continue;
        }
        ++made;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            EXPECT_TRUE(file_words.contains(word)) << line;
        }
    }
    EXPECT_GT(made, 0);
    const auto share = [](const FocusTally& tally) {
        return static_cast<double>(tally.keys[0]) / static_cast<double>(tally.characters);
    };
    EXPECT_GE(share(adapted.shown_tally()), 2 * share(adapted.file_tally()));
    for (const std::string& line : shown) {
        EXPECT_LE(line.size(), longest_adapted_line);
    }
}

TEST(AdaptedLines, KeysTheFileLacksComeFromTheWordLists) {
    AdaptedLines adapted("z");
    const std::vector<std::string> file = {"a plain line", "another plain line"};
    adapted.take_file_line(file[0]);
    adapted.take_file_line(file[1]);
    EXPECT_TRUE(adapted.wants_made_line());
    for (const char* word : {"zebra", "Zurich", "jazz", "o'zone", "fizz"}) {
        adapted.words().take_list_word(word);
    }
    std::istringstream words(adapted.next_line(steps()));
    std::set<std::string> seen;
    for (std::string word; words >> word;) {
        seen.insert(word);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"zebra", "jazz", "fizz"}));
}

// Once the focus keys come up as often as they should, the lines are drawn
// from the file at random, for variety; without words a file of one line
// gives that line.
TEST(AdaptedLines, WithNothingToMakeUpTheFileItselfIsShown) {
    AdaptedLines one_line("x");
    const std::vector<std::string> shown = chosen_lines(one_line, {"only line"}, 3);
    EXPECT_EQ(shown, (std::vector<std::string>(3, "only line")));

    AdaptedLines rich("a");
    const std::vector<std::string> file = {"aaaa", "bbbb cccc", "dddd eeee", "ffff gggg"};
    const std::vector<std::string> lines = chosen_lines(rich, file, 12);
    EXPECT_EQ(lines.front(), "aaaa");
    EXPECT_GT(std::count(lines.begin(), lines.end(), "aaaa"), 1);
    EXPECT_GT(std::count(lines.begin(), lines.end(), "bbbb cccc") +
                  std::count(lines.begin(), lines.end(), "dddd eeee") +
                  std::count(lines.begin(), lines.end(), "ffff gggg"),
              4);
}

class AdaptedPracticeTest : public PracticeTest {
  protected:
    void start(const std::string& file, const std::string& focus_keys) {
        write_practice_file(file);
        values.practice_file_path = backend.root() / "keyhaven.fil";
        values.focus_keys = focus_keys;
        values.adapted_lines.emplace(focus_keys);
        ASSERT_TRUE(open_for_practice(console, values));
    }
    std::string next() {
        const PracticeLine line = next_adapted_line(console, values);
        EXPECT_EQ(line.outcome, LineOutcome::line);
        return line.text;
    }
};

// However few lines the file has, it is opened again at most once for
// each line shown.
TEST_F(AdaptedPracticeTest, TheFileComesRoundAtMostOnceForEachLine) {
    start("one\r\ntwo\r\nthree\r\n", "o");
    for (int line = 0; line < 20; ++line) {
        const int before = values.practice_file_openings;
        next();
        EXPECT_LE(values.practice_file_openings - before, 1) << "line " << line;
    }
}

TEST_F(AdaptedPracticeTest, TheWordListsAreReadOnceWhenALineOfWordsIsWanted) {
    const std::filesystem::path list = backend.root() / "words";
    std::ofstream(list) << "apple\nzebra\nfizz\nJazz\n";
    values.word_lists = {backend.root() / "missing", list};
    start("a plain line\r\nanother plain line\r\n", "z");
    const std::string first = next();
    EXPECT_TRUE(values.word_lists_read);
    EXPECT_NE(first.find("zebra"), std::string::npos) << first;
    EXPECT_EQ(first.find("Jazz"), std::string::npos) << first;
    // The words stay when the list goes: it is not read again.
    std::filesystem::remove(list);
    int with_zebra = 0;
    for (int line = 0; line < 60; ++line) {
        with_zebra += next().find("zebra") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(with_zebra, 0);
}

TEST_F(AdaptedPracticeTest, AFileWithoutLinesEndsAsWithoutAdapt) {
    start("\r\n\r\n", "e");
    EXPECT_EQ(next_adapted_line(console, values).outcome, LineOutcome::no_lines);
}

}  // namespace
}  // namespace practice
