// The system's keyboard file read as text: the shell's quoting without its
// expansion, the XKB names of our layouts, and files that are no keyboard
// setting at all.
#include "keyboard/system_layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/special_files.h"
#include "support/temp_folder.h"

namespace keyboard {
namespace {

// Debian's file as the installer writes it.
constexpr std::string_view debian_file =
    "# KEYBOARD CONFIGURATION FILE\n"
    "\n"
    "# Consult the keyboard(5) manual page.\n"
    "\n"
    "XKBMODEL=\"pc105\"\n"
    "XKBLAYOUT=\"us\"\n"
    "XKBVARIANT=\"dvorak\"\n"
    "XKBOPTIONS=\"\"\n"
    "\n"
    "BACKSPACE=\"guess\"\n";

// Quoted and bare pieces that touch join into one value, so d"e"'x' gives dex. Inside double
// quotes a backslash frees a quote, a backslash or a dollar sign; inside single quotes it stays as
// it is. An open quote, a second word or a semicolon makes the whole line no assignment, instead
// of giving the part read so far.
TEST(ShellValue, TakesTheShellsQuotingAndNothingElse) {
    const struct {
        std::string_view text;
        // An empty value and no value differ: KEY= gives an empty string, a text that does not set
        // KEY gives nullopt.
        std::optional<std::string> value;
    } cases[] = {
        {"KEY=\"de\"\n", "de"},
        {"KEY=de", "de"},
        {"KEY='de'\n", "de"},
        {"  KEY=\"de\"  # the German layout\n", "de"},
        {"KEY=\"\"\n", ""},
        {"KEY=\n", ""},
        {"KEY=d\"e\"'x'\n", "dex"},
        {"KEY=\"a b\"\n", "a b"},
        {"KEY=\"a\\\"b\\\\\"\n", "a\"b\\"},
        {"KEY='a\\b'\n", "a\\b"},
        {"KEY=a\\ b\n", "a b"},
        // No expansion: what a shell would expand is taken as it stands.
        {"KEY=\"$LAYOUT\"\n", "$LAYOUT"},
        {"KEY=\"`cat /etc/x`\"\n", "`cat /etc/x`"},
        {"KEY=\"\\$x\"\n", "$x"},
        // The last assignment wins, as when the shell runs the file.
        {"KEY=us\nKEY=fr\n", "fr"},
        // Lines that are no assignment of the key.
        {"# KEY=de\n", std::nullopt},
        {"OTHERKEY=de\nKEY_2=fr\n", std::nullopt},
        {"export KEY=de\n", std::nullopt},
        {"KEY =de\n", std::nullopt},
        {"KEY=\"de\n", std::nullopt},
        {"KEY='de\n", std::nullopt},
        {"KEY=de fr\n", std::nullopt},
        {"KEY=de; rm -rf /\n", std::nullopt},
        {"", std::nullopt},
        // A line passed over leaves the one before it standing.
        {"KEY=us\nKEY=\"fr\n", "us"},
        {"KEY=de\r\n", "de\r"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(shell_value(row.text, "KEY"), row.value);
    }
}

// Layout and variant are matched together and exactly, so a known layout with an unknown variant
// gives nullopt instead of falling back to the plain layout.
TEST(XkbLayout, NamesOurEightLayoutsAndNoOther) {
    const struct {
        // Both may be comma lists matched by place: in "de,us" with ",dvorak" the first layout is
        // de and its variant is empty, so dvorak belongs to us and does not count.
        std::string_view layout, variant;
        std::optional<Layout> ours;
    } cases[] = {
        {"us", "", Layout::us},
        {"us", "dvorak", Layout::dvorak},
        {"us", "colemak", Layout::colemak},
        {"us", "colemak_dh", Layout::colemak_dh},
        {"us", "workman", Layout::workman},
        {"gb", "", Layout::uk},
        {"de", "", Layout::de},
        {"fr", "", Layout::fr},
        // The first of a list is the layout set up first.
        {"de,us", ",dvorak", Layout::de},
        {"us,ru", "dvorak,", Layout::dvorak},
        // Variants and layouts whose keys are not those of our layouts.
        {"us", "intl", std::nullopt},
        {"us", "dvorak-classic", std::nullopt},
        {"us", "colemak_dh_iso", std::nullopt},
        {"de", "neo", std::nullopt},
        {"fr", "bepo", std::nullopt},
        {"gb", "dvorak", std::nullopt},
        {"uk", "", std::nullopt},
        {"dvorak", "", std::nullopt},
        {"ru", "", std::nullopt},
        {"", "", std::nullopt},
        {"US", "", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.layout) + "(" + std::string(row.variant) + ")");
        EXPECT_EQ(layout_of_xkb(row.layout, row.variant), row.ours);
    }
}

TEST(KeyboardFile, GivesTheLayoutItSetsUp) {
    EXPECT_EQ(layout_of_keyboard_file(debian_file), Layout::dvorak);
    EXPECT_EQ(layout_of_keyboard_file("XKBLAYOUT=gb\n"), Layout::uk) << "no variant: none";
    EXPECT_EQ(layout_of_keyboard_file("XKBVARIANT=\"dvorak\"\n"), std::nullopt)
        << "a variant without a layout";
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 15 bytes for the first line, then four more, the last a newline.
    EXPECT_EQ(layout_of_keyboard_file(std::string("XKBLAYOUT=\"fr\"\n\0\xff\x01\n", 19)),
              Layout::fr)
        << "stray bytes on a line of their own";
}

class SystemLayout : public testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    // Each call overwrites the same file, so a path returned earlier then leads to the new text.
    // The stream is a temporary, closed at the end of its statement, so the text is written out
    // before the path is returned.
    std::filesystem::path file_of(std::string_view text) const {
        const std::filesystem::path file = m_folder / "keyboard";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::filesystem::path m_folder = test_support::unique_temp_folder("system-layout");
};

TEST_F(SystemLayout, ReadsASmallRegularFileOnly) {
    EXPECT_EQ(system_layout(file_of(debian_file)), Layout::dvorak);
    EXPECT_EQ(system_layout(m_folder / "none"), std::nullopt) << "a missing file";
    // The filler is one long comment line, which is valid in itself; read whole, the file would
    // give de.
    std::string huge(keyboard_file_limit, '#');
    huge += "\nXKBLAYOUT=de\n";
    EXPECT_EQ(system_layout(file_of(huge)), std::nullopt) << "longer than any keyboard file";
    // 13 is the length of the first line with its newline, so the file is exactly
    // keyboard_file_limit bytes long: the limit itself is still accepted.
    const std::string at_limit =
        std::string("XKBLAYOUT=de\n") + std::string(keyboard_file_limit - 13, '#');
    EXPECT_EQ(system_layout(file_of(at_limit)), Layout::de);
    std::string binary(4096, '\0');
    // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats, newlines and
    // zero bytes among them; the 4096 bytes hold 16 such rounds.
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 37 % 256);
    }
    EXPECT_EQ(system_layout(file_of(binary)), std::nullopt);
}

TEST_F(SystemLayout, AnythingButARegularFileIsNotRead) {
    for (const test_support::SpecialFile& special : test_support::special_files()) {
        SCOPED_TRACE(special.label);
        const std::filesystem::path path = m_folder / special.name();
        test_support::make_special_file(path, special.kind);
        EXPECT_EQ(system_layout(path), std::nullopt);
    }
    const std::filesystem::path sparse = m_folder / "sparse";
    // 2^30 bytes, one gibibyte, as a sparse file: a huge size that takes hardly any disk space.
    test_support::make_sparse_file(sparse, std::uintmax_t{1} << 30);
    EXPECT_EQ(system_layout(sparse), std::nullopt);
}

}  // namespace
}  // namespace keyboard
