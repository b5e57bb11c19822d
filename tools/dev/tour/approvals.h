#pragma once

#include <string>

namespace garrison {

/// Where the tour holds each state that it checks to its approved fingerprint, and which states it draws in full.
struct Approvals {
    /// The approved fingerprints: one line a state, the fingerprint, a blank and the state's name. None when empty.
    std::string file;
    /// States to paint to `drawn/` under the album's folder, one name a line, for a person to look at.
    std::string draw;
    /// The pictures that another build of the tour drew of the same states: each drawn state is painted again
    /// beside its match from there, to `beside/`, with the difference marked.
    std::string beside;
};

} // namespace garrison
