// The focus keys of an --adapt run, read from the record of progress of
// the Unix user who runs the program (the player name typed in the game
// does not choose it) before the screen is taken, and the line the run
// tells once the program has ended when the record gives none, so that
// the practice was as without --adapt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "progress/store/progress_store.h"

namespace launch {

struct Adaptation {
    // The focus keys, weakest first; empty: practice as without --adapt.
    std::string focus_keys;
    // Why there are none, as the line after the program's end tells it.
    std::optional<std::string> closing_note;
};

// The focus keys of the record in `options`' database over the 30 days up
// to `now`; a record that cannot be read gives none, and says why.
Adaptation adaptation_of(const progress::StoreOptions& options, const console::LocalTime& now);

// The same for this user's database, now.
Adaptation adaptation_of_this_user();

// "<program>: <note>" on standard error, when there is a note.
void tell_closing_note(std::string_view program_name, const Adaptation& adaptation);

}  // namespace launch
