// Placeholder.
#include "practice/keyhaven.h"

namespace practice {
void run_keyhaven(console::Console&) {}
}  // namespace practice
