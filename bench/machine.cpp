// Date, processor, cores and kernel for the table's heading.
#include "bench/machine.h"

#include <sys/utsname.h>
#include <ctime>
#include <fstream>

#include "bench/cpu_load.h"

namespace bench {

namespace {

// Takes the first "model name" line, as /proc/cpuinfo repeats it for each logical processor.
std::string processor_model() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            // Skips the colon and the space after it, so the name starts at its first letter.
            return line.substr(line.find(':') + 2);
        }
    }
    // Reached when the file cannot be opened or has no such line, as on some architectures.
    return "unknown processor";
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The format gives 16 characters and a closing null, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

// The cast drops the fraction: 59.9 seconds reads as 59.
std::string machine_heading(const Settings& settings, double seconds_taken) {
    utsname system{};
    ::uname(&system);
    return "pty_bench " + today() + ", " + processor_model() + ", " + std::to_string(core_count()) +
           " cores, Linux " + system.release + "\n" + std::to_string(settings.runs) + " run(s)" +
           (settings.quick ? " (quick)" : "") + ", build " + settings.build.string() + ", " +
           std::to_string(static_cast<int>(seconds_taken)) + " s\n";
}

}  // namespace bench
