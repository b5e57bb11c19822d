/*
 * Puts each line together, newline included, before a single write, so that lines from several
 * threads do not mix.
 */
#include "platform/console.h"

#include <cstdio>

namespace garrison {
namespace {

void print_line(const std::string& line) { std::fputs((line + '\n').c_str(), stderr); }

} // namespace

void report_problem(std::string_view problem) { print_line("deep-garrison: " + std::string(problem)); }

void ConsoleLog::write(std::string_view line) {
    if (verbose) print_line(std::string(line));
}

} // namespace garrison
