// Placeholder until the terminal back end lands.
#include "console/terminal/run_program.h"

namespace console {
int run_program(std::string_view, const std::function<void(Console&)>&) { return 1; }
}  // namespace console
