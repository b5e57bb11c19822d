#pragma once

#include "platform/console.h"

#include <algorithm>

namespace garrison {

/// Keeps the debug log's lines, and prints them too when verbose.
class RecordingLog final : public DebugLog {
public:
    explicit RecordingLog(bool verbose) : console(verbose) {}

    bool enabled() const override { return recording || console.enabled(); }
    void write(std::string_view line) override {
        console.write(line);
        if (recording) lines.emplace_back(line);
    }

    /// Whether some line contains the text.
    bool mentions(std::string_view text) const {
        return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    bool recording = true; ///< Long runs and benchmarks turn it off.
    std::vector<std::string> lines;

private:
    ConsoleLog console;
};

} // namespace garrison
