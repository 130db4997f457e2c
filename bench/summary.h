// The figures of the table: samples gathered under a name from every run,
// and their minimum, median, mean, 95th percentile and maximum.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bench {

struct Summary {
    std::size_t count = 0;
    double min = 0;
    double median = 0;
    double mean = 0;
    double p95 = 0;
    double max = 0;
};

// Percentiles by the nearest rank, so every figure is a measured value.
Summary summarise(std::vector<double> samples);

// The run the calling thread's script belongs to (from 1; 0 before any):
// every sample it adds is also filed under that run, for the figures that
// are judged run by run.
void set_current_run(int run);

// Samples by figure name; scripts running side by side add to it.
class Samples {
  public:
    void add(const std::string& figure, double value);
    void add_all(const std::string& figure, const std::vector<double>& values);
    std::vector<double> of(const std::string& figure) const;
    // The samples of the figure, run by run, in the order of the runs.
    std::vector<std::vector<double>> by_run(const std::string& figure) const;
    // A note on how a figure was measured (samples dropped, failures).
    void note(const std::string& text);
    std::vector<std::string> notes() const;

  private:
    mutable std::mutex m_lock;
    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, std::map<int, std::vector<double>>> m_runs;
    std::vector<std::string> m_notes;
};

}  // namespace bench
