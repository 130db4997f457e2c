// The size message in lines of the window's width.
#include "console/terminal/size_message.h"

#include <algorithm>
#include <sstream>

namespace console {

namespace {

std::string size_message(int columns, int rows) {
    return "Please make this window at least 80 columns wide and 25 rows high (it is " +
           std::to_string(columns) + "x" + std::to_string(rows) + " now).";
}

// A word wider than the window fills whole lines until its rest fits.
void add_word(std::vector<std::string>& lines, std::string word, std::size_t width) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
        lines.back() += " " + word;
        return;
    }
    while (word.size() > width) {
        lines.push_back(word.substr(0, width));
        word.erase(0, width);
    }
    lines.push_back(word);
}

}  // namespace

std::vector<std::string> size_message_lines(int columns, int rows) {
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    std::istringstream words(size_message(columns, rows));
    std::vector<std::string> lines;
    for (std::string word; words >> word;) {
        add_word(lines, word, width);
    }
    return lines;
}

}  // namespace console
