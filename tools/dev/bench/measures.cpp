/*
 * Reads the clocks and the kernel's per-process figures, and picks percentiles from lists of
 * samples. Two readings of the same pair of clocks give a duration. Figures of another process
 * come from its folder in /proc, where a file that cannot be read counts as empty text.
 */
#include "dev/bench/measures.h"

#include "platform/data_folders.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace garrison {
namespace {

double milliseconds_on(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Duration read_clocks() { return {milliseconds_on(CLOCK_MONOTONIC), milliseconds_on(CLOCK_THREAD_CPUTIME_ID)}; }

std::string kernel_file(int process_id, const std::string& name) {
    return read_file("/proc/" + std::to_string(process_id) + '/' + name).value_or("");
}

} // namespace

Stopwatch::Stopwatch() : start(read_clocks()) {}

Duration Stopwatch::elapsed() const {
    const Duration end = read_clocks();
    return {end.wall - start.wall, end.processor - start.processor};
}

// Sorts its own copy and takes the nearest rank, without interpolating: of 5 samples, a share of
// 0.5 gives ceil(2.5) - 1 = 2, the third smallest. An empty list or a share of 0 makes at() throw.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double main_thread_seconds(int process_id) {
    // The first number in the file is nanoseconds; a missing file yields 0 here, whereas memory_of
    // throws.
    return std::strtod(kernel_file(process_id, "schedstat").c_str(), nullptr) / 1e9;
}

double memory_of(int process_id, const std::string& figure) {
    const std::string status = kernel_file(process_id, "status");
    const std::size_t line = status.find(figure + ':');
    if (line == std::string::npos) throw std::runtime_error("this system does not tell a process's " + figure);
    // The kernel counts in units of 1024 bytes, so 250000 becomes 256 megabytes.
    return std::stod(status.substr(line + figure.size() + 1)) * 1024 / megabyte;
}

} // namespace garrison
