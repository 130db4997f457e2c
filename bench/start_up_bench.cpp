// Start-up: from the spawn of a program to its first output byte and to its
// first complete frame. quilldrift's first frame is the first row of the
// title drop: the "Q" drawn on row 2 (the title is drawn in 40 columns, so
// it stands in terminal column 29). keyhaven's is the title screen: both
// "KEYHAVEN" (row 1) and "Accuracy" (the statistics panel, row 22) shown.
// The floor probes paint quilldrift's first frame.
//
// Every program, probe and peer is started once a round, in an order that
// turns from round to round, so that a machine busier in one moment than in
// another weighs on all of them alike; each round's figures are also filed
// as ratios to the C++ floor's and to the best peer's of the same round.
#include <algorithm>
#include <map>

#include "bench/benches.h"
#include "bench/idle_cost.h"
#include "bench/peers.h"
#include "bench/session.h"

namespace bench {

namespace {

constexpr auto frame_limit = std::chrono::seconds(10);

bool quilldrift_first_frame(const TerminalModel& screen) {
    return screen.row_contains(2, "Q");
}

bool keyhaven_first_frame(const TerminalModel& screen) {
    return screen.contains("KEYHAVEN") && screen.contains("Accuracy");
}

enum class Kind { ours, floor, peer, bare };

struct Contender {
    std::string name;  // the figures are startup.<name>.*
    Command command;
    ScreenTest first_frame;
    Kind kind;
};

struct Timing {
    double first_byte = 0;
    double first_frame = 0;
};

using Round = std::map<std::string, Timing>;

// The probes' peak resident set is the memory floor.
Timing time_start_up(const Contender& contender, Samples& samples) {
    Session session(contender.command);
    const TimePoint frame = session.expect(contender.first_frame, frame_limit, "first frame");
    const TimePoint spawned = session.process().spawned_at();
    const Timing timing{milliseconds_between(spawned, *session.first_byte_at()),
                        milliseconds_between(spawned, frame)};
    const std::string figure = "startup." + contender.name;
    samples.add(figure + ".first_byte", timing.first_byte);
    samples.add(figure + ".first_frame", timing.first_frame);
    if (contender.kind == Kind::floor) {
        record_memory_and_stop(session, samples, "memory." + contender.name);
    } else {
        session.process().stop();
    }
    return timing;
}

std::vector<Contender> contenders(const Settings& settings, const DrillFile& drill) {
    std::vector<Contender> list{
        {"quilldrift", quilldrift_command(settings), quilldrift_first_frame, Kind::ours},
        {"keyhaven", keyhaven_command(settings), keyhaven_first_frame, Kind::ours},
        {"floor_c", floor_probe_command(settings, Floor::c), quilldrift_first_frame, Kind::floor},
        {"floor_cpp", floor_probe_command(settings, Floor::cpp), quilldrift_first_frame,
         Kind::floor},
        {"bare", bare_program_command(settings), shows("Q"), Kind::bare},
    };
    if (const auto gtypist = gtypist_command(settings, drill.path())) {
        list.push_back({"gtypist", *gtypist, gtypist_first_frame, Kind::peer});
    }
    if (const auto typespeed = typespeed_command(settings)) {
        list.push_back({"typespeed", *typespeed, typespeed_first_frame, Kind::peer});
    }
    return list;
}

// The round's best peer, if a peer was timed.
std::optional<Timing> best_peer(const std::vector<Contender>& list, const Round& round) {
    std::optional<Timing> best;
    for (const Contender& contender : list) {
        if (contender.kind == Kind::peer) {
            const Timing& timing = round.at(contender.name);
            best =
                Timing{std::min(best ? best->first_byte : timing.first_byte, timing.first_byte),
                       std::min(best ? best->first_frame : timing.first_frame, timing.first_frame)};
        }
    }
    return best;
}

// Filed as startup.<name>.<figure>.floor_ratio and .peer_ratio.
void file_ratios(const std::vector<Contender>& list, const Round& round, Samples& samples) {
    const Timing floor = round.at("floor_cpp");
    const std::optional<Timing> peer = best_peer(list, round);
    for (const Contender& contender : list) {
        const Timing& timing = round.at(contender.name);
        const std::string figure = "startup." + contender.name;
        samples.add(figure + ".first_byte.floor_ratio", timing.first_byte / floor.first_byte);
        samples.add(figure + ".first_frame.floor_ratio", timing.first_frame / floor.first_frame);
        if (peer && contender.kind != Kind::peer) {
            samples.add(figure + ".first_byte.peer_ratio", timing.first_byte / peer->first_byte);
            samples.add(figure + ".first_frame.peer_ratio", timing.first_frame / peer->first_frame);
        }
    }
}

}  // namespace

void bench_start_up(const Settings& settings, Samples& samples) {
    const DrillFile drill;
    const std::vector<Contender> list = contenders(settings, drill);
    for (int round = 0; round < settings.start_up_rounds; ++round) {
        Round timings;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Contender& contender = list[(i + static_cast<std::size_t>(round)) % list.size()];
            timings[contender.name] = time_start_up(contender, samples);
        }
        file_ratios(list, timings, samples);
    }
}

}  // namespace bench
