// Reads a terminal's output stream byte by byte: UTF-8 characters, control
// characters and the escape sequences that ncurses sends to an xterm, and
// hands each one to the terminal model. Sequences the model has no use for
// (colours, modes, titles) are read and dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/terminal_model.h"

namespace bench {

class EscapeParser {
  public:
    explicit EscapeParser(TerminalModel& model) : m_model(model) {}

    void feed(std::string_view bytes);

  private:
    enum class State { ground, escape, escape_intermediate, csi, string, string_escape };

    void ground(unsigned char byte);
    void control(unsigned char byte);
    void utf8_byte(unsigned char byte);
    void escape(unsigned char byte);
    void csi(unsigned char byte);
    void string_byte(unsigned char byte);
    void csi_final(char final_byte);
    void csi_erase_or_edit(char final_byte, int first);
    int parameter(std::size_t index, int otherwise) const;

    TerminalModel& m_model;
    State m_state = State::ground;
    char32_t m_code = 0;      // the UTF-8 character being put together
    int m_continuations = 0;  // bytes it still needs
    std::string m_private;    // '?' or '>' after the CSI, intermediates
    std::vector<int> m_parameters;
    bool m_in_number = false;
};

}  // namespace bench
