#pragma once

#include "engine/value.h"

#include <optional>

// A save file is "DGSV", then four bytes each of checksum (CRC-32 of all that follows it), format version and unpacked
// size, then one map packed with zlib. A value is a tag byte and then: the eight bytes of a double; a length and the
// bytes of a text; a count and the values of a list; or a count and the text-value pairs of a map. All little-endian.

namespace garrison {

inline constexpr std::size_t max_save_bytes = 16U << 20U; ///< Unpacked.
inline constexpr int max_save_depth = 32;

/// Throws rather than make a file that is too large or too deep to be read again.
std::string encode_save(const ValueMap& content);
/// Empty when the bytes are damaged. Throws for a sound file in a newer format, which must not be taken for damage.
std::optional<ValueMap> decode_save(std::string_view bytes);

} // namespace garrison
