#pragma once

#include <optional>
#include <string>

namespace garrison {

/// How long a sound file plays once, in seconds, as its decoder would count it: from the last page of an Ogg Vorbis
/// file, or from the data of a PCM wave. Nothing when the file is missing, damaged, or of another kind.
std::optional<double> sound_length(const std::string& path);

} // namespace garrison
