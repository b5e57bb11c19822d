#pragma once

#include "engine/value.h"

#include <optional>

namespace garrison {

/// Whether the text is an http or https address with a host, and free of control characters. Spaces may stand
/// only after the host, as a query written by hand has them.
bool is_web_address(std::string_view text);

/// Empty unless the text is a JSON object of moderate depth. Truth values read as 1 and 0; nulls are left out.
std::optional<ValueMap> decode_json_object(std::string_view text);

} // namespace garrison
