// Reading the focus keys for --adapt.
#include "launch/adapt.h"

#include <cstdio>
#include <exception>

#include "progress/focus_keys.h"
#include "progress/report/report.h"
#include "progress/store/database_path.h"

namespace launch {

namespace {

// Ends every note made by `without`, so the reason given there is a clause with no full stop.
constexpr std::string_view as_without = ", so the practice was as without it";

// Pairs empty focus keys with a note; the successful return in adaptation_of is the reverse, keys
// and no note.
Adaptation without(const std::string& why) {
    return Adaptation{{}, "--adapt: " + why + std::string(as_without)};
}

}  // namespace

// Any std::exception thrown while loading or ranking becomes a closing note, so an unreadable
// record does not stop the practice.
Adaptation adaptation_of(const progress::StoreOptions& options, const console::LocalTime& now) {
    try {
        const std::vector<progress::DayCharacterKeys> days =
            progress::load_daily_keys(options, now);
        // Tested before the ranking, so that having no record and having no weak key are told as
        // different reasons.
        if (days.empty()) {
            return without("there is no record of progress of the last 30 days yet");
        }
        const std::string keys = progress::focus_characters(progress::focus_keys(days));
        if (keys.empty()) {
            return without("the record of the last 30 days shows no key weak enough to practise");
        }
        return Adaptation{keys, std::nullopt};
    } catch (const std::exception& error) {
        return without("the record of progress could not be read (" + std::string(error.what()) +
                       ")");
    }
}

Adaptation adaptation_of_this_user() {
    const auto file = progress::database_path_of_this_user();
    if (!file) {
        return without(std::string("the record of progress cannot be found (") +
                       progress::no_folder_reason + ")");
    }
    // Only the file is set; the other options keep their defaults.
    progress::StoreOptions options;
    options.file = *file;
    return adaptation_of(options, console::system_local_time());
}

void tell_closing_note(std::string_view program_name, const Adaptation& adaptation) {
    if (adaptation.closing_note) {
        // A string_view need not end in a null, so the precision, an int, bounds what is printed.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()),
                     program_name.data(), adaptation.closing_note->c_str());
    }
}

}  // namespace launch
