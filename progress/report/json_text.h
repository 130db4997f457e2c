// Text in JSON, as both reports write it: valid UTF-8 whatever the stored
// bytes are (a byte that is no UTF-8 becomes U+FFFD, each on its own), and
// the control characters, C1 included, escaped; and the figures of the
// progress report: counts, single-precision figures in their shortest
// exact form, rates in two decimals, characters, null for what is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// `text` as a JSON string, quotes included.
std::string json_string(std::string_view text);

std::string json_number(std::int64_t value);
// Stored figures are finite (see stored_figures.h); JSON has no form for
// anything else, which is null.
std::string json_number(float value);
std::string json_number(std::optional<float> value);
std::string json_rate(std::optional<double> value);
// A code-page-437 character: its Unicode text and its code.
std::string json_character(unsigned char code);
// Items, one a line, each `indent` and two blanks in.
std::string json_list(const std::vector<std::string>& items, std::string_view indent);

// Members joined into an object on one line, in the order they are added;
// each value is JSON already.
class JsonObject {
  public:
    JsonObject& add(std::string_view name, const std::string& value) {
        m_text += (m_text.empty() ? "" : ", ") + json_string(name) + ": " + value;
        return *this;
    }
    std::string text() const { return "{" + m_text + "}"; }

  private:
    std::string m_text;
};

}  // namespace progress
