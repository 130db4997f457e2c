// The report in each layout: every key's figures under that key's label
// in the pictures and at that key's finger, whatever the layout's table
// holds; the rows as the layout's keyboard has them, the ISO keyboards'
// key left of `z` included; the line naming the layout drawn.
#include <gtest/gtest.h>

#include "progress/report/keyboard_picture.h"
#include "progress/report/report_json.h"
#include "progress/report/report_text.h"
#include "progress/report/text_figures.h"

namespace progress {
namespace {

using keyboard::Layout;
using keyboard::LayoutKey;

const TextPen plain_pen({Colouring::none, console::Charset::utf8});

std::string layout_label(Layout layout) {
    return std::string(keyboard::layout_name(layout));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// A history in which only `character` was typed, 40 times, 10 of them
// wrong, in 300 ms each.
History typed_alone(unsigned char character) {
    History h;
    h.program = Program::keyhaven;
    h.characters[character] = {40, 30, 10, 30, 30 * 300};
    return h;
}

// Each key of each layout, typed alone, is the one key with figures, under
// its own label, and its finger is the one with them.
TEST(ReportLayout, EachKeysFiguresAreThatKeysInEveryLayout) {
    for (const Layout layout : keyboard::all_layouts) {
        SCOPED_TRACE(layout_label(layout));
        const std::span<const LayoutKey> keys = keyboard::layout_keys(layout);
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            const unsigned char character = key_character(keys[i]);
            if (keyboard::key_of(layout, character) != &keys[i]) {
                continue;  // a key of dead keys only: nothing typed lands on it
            }
            SCOPED_TRACE(std::string(1, static_cast<char>(character)));
            const Report report = build_report(typed_alone(character), {layout, {}});
            ASSERT_EQ(report.keys.size(), keys.size());
            ASSERT_EQ(report.speeds.size(), keys.size());
            for (std::size_t k = 0; k < keys.size(); ++k) {
                EXPECT_EQ(report.keys[k].key, &keys[k]);
                EXPECT_EQ(report.keys[k].errors.typed, k == i ? 40 : 0);
                EXPECT_EQ(report.speeds[k].timed, k == i ? 30 : 0);
            }
            ASSERT_EQ(report.worst_keys.size(), 1u);
            EXPECT_EQ(report.worst_keys[0].key, &keys[i]);
            for (const FingerRate& finger : report.fingers) {
                EXPECT_EQ(finger.errors.wrong, finger.finger == keys[i].finger ? 10 : 0);
            }
        }
    }
}

// The picture's rows read the layout's keys in their order, each label at
// the column of the key it stands for; a key's place is the same on every
// layout, and an ISO keyboard's key left of `z` stands a key left of it.
TEST(ReportLayout, ThePicturesRowsAreTheLayoutsKeyboard) {
    const std::vector<std::string> us = lines_of(
        keyboard_picture(plain_pen, Layout::us, [](const LayoutKey&) { return Heat::good; }));
    for (const Layout layout : keyboard::all_layouts) {
        SCOPED_TRACE(layout_label(layout));
        const std::vector<std::string> picture = lines_of(
            keyboard_picture(plain_pen, layout, [](const LayoutKey&) { return Heat::good; }));
        ASSERT_EQ(picture.size(), 5u);
        for (const std::string& line : picture) {
            EXPECT_LE(columns_of(line), 80u) << line;
        }
        for (int row = 0; row < 4; ++row) {
            std::string expected;
            for (const LayoutKey& key : keyboard::layout_keys(layout)) {
                if (key.row == row) {
                    expected += "  " + plain_pen.character(key_character(key)) + "░░";
                }
            }
            const std::string& line = picture[static_cast<std::size_t>(row)];
            EXPECT_EQ(line.substr(line.find_first_not_of(' ') - 2), expected) << "row " << row;
        }
        // The bottom row's first key of the US keyboard (z) stays in its column.
        const std::size_t z = us[3].find("z░░");
        const LayoutKey* first = nullptr;
        for (const LayoutKey& key : keyboard::layout_keys(layout)) {
            if (key.row == 3 && key.us_key == 'z') {
                first = &key;
            }
        }
        ASSERT_NE(first, nullptr);
        const std::string label = plain_pen.character(key_character(*first)) + "░░";
        EXPECT_EQ(columns_of(picture[3].substr(0, picture[3].find(label))), z);
        EXPECT_EQ(picture[4], us[4]) << "the space bar";
    }
}

TEST(ReportLayout, TheReportNamesTheLayoutDrawnAndWhereFrom) {
    const struct {
        ReportKeyboard keyboard;
        std::string line;
        std::string json;
    } cases[] = {
        {{Layout::dvorak, LayoutSource::option},
         "Keyboard: dvorak (from --layout)",
         R"("keyboard": {"layout": "dvorak", "source": "option"})"},
        {{Layout::colemak_dh, LayoutSource::system},
         "Keyboard: colemak-dh (the system's keyboard, /etc/default/keyboard)",
         R"("keyboard": {"layout": "colemak-dh", "source": "system"})"},
        {{}, "Keyboard: us (the default)", R"("keyboard": {"layout": "us", "source": "default"})"},
    };
    History h = typed_alone('e');
    h.sessions = 1;
    ChartSession session;
    session.time = "2024-04-30T19:00:00";
    h.latest = {session};
    h.first_time = session.time;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        const Report report = build_report(h, row.keyboard);
        const std::vector<std::string> lines = lines_of(render_text(report, {}));
        const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("Keys: error rate");
        });
        ASSERT_NE(heading, lines.end());
        ASSERT_NE(heading + 1, lines.end());
        EXPECT_EQ(*(heading + 1), row.line) << "right above the pictures";
        EXPECT_NE(render_json(report).find(row.json), std::string::npos);
    }
}

}  // namespace
}  // namespace progress
