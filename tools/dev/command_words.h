#pragma once

#include "engine/geometry.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>

namespace garrison {

/// The words of one line of `drive` or of the window's questions, taken in turn. Each reader throws
/// std::runtime_error when the word is missing or unfit.
class CommandWords {
public:
    static constexpr double max_coordinate = 1e6;

    explicit CommandWords(const std::string& line) : stream(line) {}

    std::string word() {
        std::string text;
        if (!(stream >> text)) throw std::runtime_error("too few words");
        return text;
    }

    /// The rest of the line, which may hold spaces.
    std::string rest() {
        std::string text;
        if (!std::getline(stream >> std::ws, text)) throw std::runtime_error("too few words");
        return text;
    }

    template <class Number>
    Number number(Number low, Number high) {
        const std::string text = word();
        const char* end = text.data() + text.size();
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc{} || stop != end || !(value >= low && value <= high)) {
            throw std::runtime_error("bad number " + text);
        }
        return value;
    }

    Vec2 point() { return {number(-max_coordinate, max_coordinate), number(-max_coordinate, max_coordinate)}; }

    bool at_end() {
        stream >> std::ws;
        return stream.eof();
    }

    void end() {
        if (std::string extra; stream >> extra) throw std::runtime_error("too many words");
    }

    /// Hands back the last argument once it is sure that nothing follows.
    template <class Argument>
    Argument last(Argument argument) {
        end();
        return argument;
    }

private:
    std::istringstream stream;
};

} // namespace garrison
