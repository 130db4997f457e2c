// What the console services need of a machine: a place to show the screen,
// a keyboard, a steady clock and the time of day, a sound output, the
// folders that stand for the current directory and the drives and the
// user's own data folder, and a way to wait for file operations. The real
// terminal and the test terminal are the two back ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/files/file_wait.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "console/typed_characters.h"

namespace console {

using SteadyClock = std::chrono::steady_clock;
using SteadyTime = SteadyClock::time_point;

inline constexpr int drive_count = 8;  // drives a: to h:

class Backend {
  public:
    virtual ~Backend() = default;

    // Shows the screen; only cells that changed since the last call go out.
    virtual void present(const Screen& screen) = 0;

    // The next key, waiting for it in the operating system until
    // `deadline` at the latest; nothing when none came by then. A deadline
    // already past makes it a single poll; SteadyTime::max() waits as long
    // as it takes.
    virtual std::optional<Key> read_key(SteadyTime deadline) = 0;
    // Which characters beyond ASCII the keys include from now on; ASCII
    // only until the program asks for more.
    virtual void set_typed_characters(TypedCharacters typed) = 0;

    // Waits until the moment comes, without reading keys (drawing pauses,
    // sounds played in the foreground).
    virtual void pause_until(SteadyTime moment) = 0;

    virtual SteadyTime steady_now() = 0;
    virtual LocalTime local_now() = 0;

    virtual SoundOutput& sound_output() = 0;

    // The current directory, and the eight folders that drives a: to h:
    // stand for, in drive order.
    virtual std::filesystem::path current_directory() = 0;
    virtual std::vector<std::filesystem::path> drive_directories() = 0;
    // The user's own folder for the program's data; empty when none can be
    // told. It need not exist yet.
    virtual std::filesystem::path user_data_directory() = 0;

    // Runs a file operation and returns once it has ended, answering the
    // signals that stop the program meanwhile. A back end whose files never
    // keep it waiting runs the operation at once.
    virtual void wait_for_file(const std::shared_ptr<FileWork>& work) { work->run(); }
};

}  // namespace console
