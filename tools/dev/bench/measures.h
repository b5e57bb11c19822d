#pragma once

#include <string>
#include <vector>

namespace garrison {

/// Milliseconds on the wall, and those of them in which this thread had a processor.
struct Duration {
    double wall = 0;
    double processor = 0;
};

/// Runs from its construction.
class Stopwatch {
public:
    Stopwatch();

    Duration elapsed() const;

private:
    Duration start;
};

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
inline double median(const std::vector<double>& samples) { return percentile(samples, 0.5); }

/// The processor time that a process's first thread has had.
double main_thread_seconds(int process_id);

inline constexpr double megabyte = 1e6;
/// A figure of a process's status in the kernel, such as "VmHWM", in megabytes.
double memory_of(int process_id, const std::string& figure);

} // namespace garrison
