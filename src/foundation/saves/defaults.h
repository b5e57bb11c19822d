#pragma once

#include <string>

namespace garrison {

/// Gives every key that the save store lacks the value that a new player starts with. It never replaces a value.
void load_default();

/// A text of random decimal digits.
std::string generate_user_id(int digits);

} // namespace garrison
