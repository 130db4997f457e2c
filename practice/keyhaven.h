// keyhaven: the line-typing practice program, from its title screen to the
// closing screen.
#pragma once

#include "console/console.h"

namespace practice {

void run_keyhaven(console::Console& console);

}  // namespace practice
