// Order statistics of the samples.
#include "bench/summary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

namespace {

// Files samples under a figure's name twice, in one flat list and again by the calling thread's
// current run, and reduces a list of values to its summary. The run is read at the moment of
// filing, so a thread has to set its run before it adds. One mutex guards both maps and the notes,
// and readers receive copies.
double nearest_rank(const std::vector<double>& sorted, double fraction) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Ranks count from 1: five samples at 0.5 give ceil(2.5) = 3, so index 2. The clamp needs at
    // least one sample, which summarise ensures by returning early on an empty list.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

Summary summarise(std::vector<double> samples) {
    Summary summary;
    if (samples.empty()) {
        return summary;
    }
    std::sort(samples.begin(), samples.end());
    summary.count = samples.size();
    summary.min = samples.front();
    summary.max = samples.back();
    summary.median = nearest_rank(samples, 0.5);
    summary.p95 = nearest_rank(samples, 0.95);
    summary.mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return summary;
}

namespace {
// One value per thread, so scripts running side by side don't change each other's run.
thread_local int current_run = 0;
}  // namespace

void set_current_run(int run) {
    current_run = run;
}

void Samples::add(const std::string& figure, double value) {
    add_all(figure, {value});
}

void Samples::add_all(const std::string& figure, const std::vector<double>& values) {
    const std::lock_guard guard(m_lock);
    auto& list = m_samples[figure];
    list.insert(list.end(), values.begin(), values.end());
    // The inner map is ordered by run number, which gives by_run its order. A run that never added
    // the figure has no entry, so a position in that result need not equal the run number.
    auto& run = m_runs[figure][current_run];
    run.insert(run.end(), values.begin(), values.end());
}

std::vector<std::vector<double>> Samples::by_run(const std::string& figure) const {
    const std::lock_guard guard(m_lock);
    std::vector<std::vector<double>> runs;
    if (const auto found = m_runs.find(figure); found != m_runs.end()) {
        for (const auto& [run, values] : found->second) {
            runs.push_back(values);
        }
    }
    return runs;
}

std::vector<double> Samples::of(const std::string& figure) const {
    const std::lock_guard guard(m_lock);
    const auto found = m_samples.find(figure);
    return found == m_samples.end() ? std::vector<double>{} : found->second;
}

void Samples::note(const std::string& text) {
    const std::lock_guard guard(m_lock);
    m_notes.push_back(text);
}

std::vector<std::string> Samples::notes() const {
    const std::lock_guard guard(m_lock);
    return m_notes;
}

}  // namespace bench
