// Text in JSON, as both reports write it: valid UTF-8 whatever the stored
// bytes are (a byte that is no UTF-8 becomes U+FFFD, each on its own), and
// the control characters, C1 included, escaped.
#pragma once

#include <string>
#include <string_view>

namespace progress {

// `text` as a JSON string, quotes included.
std::string json_string(std::string_view text);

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
