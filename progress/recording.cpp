// Keeping a record from a screen.
#include "progress/recording.h"

namespace progress {

void record(console::Console& console, ProgressLog& log, const RaceRecord& race) {
    console.present();
    log.record(race, console.file_wait());
}

void record(console::Console& console, ProgressLog& log, const SessionRecord& session) {
    console.present();
    log.record(session, console.file_wait());
}

}  // namespace progress
