// Paths as the system takes them and as the programs echo them: the length
// the system refuses, the cut of a long path in a message, and a path in
// the PC's characters for the screen.
#include "console/files/file_path.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace console {
namespace {

// Builds a path of exactly the asked length, one byte a pass. A slash goes in at every hundredth
// byte, so no name is longer than 99 bytes and stays under NAME_MAX: only the length of the whole
// path can make it too long.
std::string path_of_length(std::size_t length) {
    std::string path = "/";
    while (path.size() < length) {
        path += path.size() % 100 == 0 ? '/' : 'a';
    }
    return path;
}

TEST(FilePath, TooLongForTheSystem) {
    // PATH_MAX counts the closing zero byte, so a path may have PATH_MAX - 1 bytes of its own.
    // NAME_MAX does not count it, so a name of exactly NAME_MAX bytes still passes.
    const struct {
        const char* label;
        std::string path;
        bool too_long;
    } cases[] = {
        {"a short path", "/home/ann/.local/share/quilldrift/SCORE.DTA", false},
        {"the longest path the system takes", path_of_length(PATH_MAX - 1), false},
        {"one byte more", path_of_length(PATH_MAX), true},
        {"6000 bytes", path_of_length(6000), true},
        {"the longest name", "/home/" + std::string(NAME_MAX, 'n') + "/SCORE.DTA", false},
        {"a name one byte longer", "/home/" + std::string(NAME_MAX + 1, 'n') + "/SCORE.DTA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(path_too_long(c.path), c.too_long);
    }
}

TEST(FilePath, LongPathIsCutInTheMiddle) {
    EXPECT_EQ(shortened_path("/home/ann/progress.db", 80), "/home/ann/progress.db");
    const std::string long_path = "/" + std::string(5000, 'x') + "/typing-tutors/progress.db";
    const std::string cut = shortened_path(long_path, 80);
    EXPECT_EQ(cut.size(), 80u);
    // 77 bytes of the path: a third (25) from its start, the rest from its end.
    EXPECT_EQ(cut.substr(0, 25), "/" + std::string(24, 'x'));
    EXPECT_EQ(cut.substr(25, 3), "...");
    // The tail has 80 - 25 - 3 = 52 bytes: the 26 of the last folder and file name, behind 26 of
    // the x's.
    EXPECT_TRUE(cut.ends_with("xx/typing-tutors/progress.db"));
    // A limit below three leaves no room for the whole mark, so the dots themselves are cut to it.
    EXPECT_EQ(shortened_path(long_path, 2), "..");
}

// A cut never falls inside a character: what is left is UTF-8.
TEST(FilePath, CutKeepsWholeCharacters) {
    const std::string path =
        "/" + std::string(60, 'a') + "\u00EB\u00EB\u00EB" + std::string(60, 'b');
    // A third of limit - 3 is kept from the start, 5 to 12 bytes over these limits. The two-byte
    // letters begin at byte 6, so limit 24, with 7 bytes, would split the first of them.
    for (std::size_t limit = 20; limit < 40; ++limit) {
        SCOPED_TRACE(limit);
        const std::string cut =
            shortened_path("/home/\u00EB\u00EB\u00EB\u00EB\u00EB" + path, limit);
        EXPECT_LE(cut.size(), limit);
        // The PC set has this letter, so a question mark could only come from a split one. The
        // room of 200 keeps this call from cutting again.
        EXPECT_EQ(pc_path_text(cut, 200).find('?'), std::string::npos) << cut;
    }
}

TEST(FilePath, PcCharactersOfAPath) {
    const struct {
        const char* label;
        std::string path;
        // Some literals are in two pieces because a hex escape would take a following "a" as its
        // own digit, and because two question marks before a slash can be read as a trigraph.
        std::string shown;
    } cases[] = {
        {"ASCII", "/home/ann/SCORE.DTA", "/home/ann/SCORE.DTA"},
        {"letters the PC set has", "/home/Zo\u00EB/\u00C7a/\u00DF",
         "/home/Zo\x89/\x80"
         "a/\xE1"},
        {"a character it lacks", "/data/\u20AC/\u4E2D", "/data/?/?"},
        {"bytes that are no UTF-8", "/a\xFF/b\xC3(", "/a?/b?("},
        {"an overlong form and a surrogate", "/\xC0\xAF/\xED\xA0\x80",
         "/?"
         "?/?"},
        {"cut short at the end", "/a\xE2\x82", "/a?"},
        {"control characters", "/a\nb\x1B[1m\x7F", "/a?b?[1m?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(pc_path_text(c.path, 80), c.shown);
    }
}

TEST(FilePath, PcTextIsCutToItsRoomInCharacters) {
    std::string path = "/home/Zo\u00EB";
    for (int i = 0; i < 30; ++i) {
        path += "/\u00E9t\u00E9";
    }
    // The path has 9 + 30 * 4 = 129 characters in 190 bytes. Counted in characters, the room of 52
    // leaves 49 beside the dots: 16 from the start and 33 from the end.
    const std::string shown = pc_path_text(path, 52);
    EXPECT_EQ(shown.size(), 52u);
    EXPECT_EQ(shown.substr(0, 16), "/home/Zo\x89/\x82t\x82/\x82t");
    EXPECT_EQ(shown.substr(16, 3), "...");
    EXPECT_TRUE(shown.ends_with("/\x82t\x82"));
}

}  // namespace
}  // namespace console
