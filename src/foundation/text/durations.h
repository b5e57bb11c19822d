#pragma once

#include <string>

namespace garrison {

/// A countdown's text, such as "25h 6min 40sec". Units that are 0 are left out.
std::string time_(double seconds);
/// The two largest units that are not 0, from days down: "1d 1h".
std::string time_short(double seconds);

} // namespace garrison
