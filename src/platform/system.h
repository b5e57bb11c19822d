#pragma once

#include "engine/platform.h"

namespace garrison {

/// The machine's own clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
    int utc_offset_seconds(DateTime moment) const override;
};

/// The code of the player's language, such as "de".
std::string system_language();
/// Where this user's saves belong. Throws when the system has no such place.
std::string user_save_folder();
/// The folder that holds `atlas`, `data` and `sounds`, found from the running program's own place.
std::string resource_folder();

/// From now on SIGINT, SIGTERM and SIGHUP only set `quit_signalled` and interrupt a waiting read, and a closed pipe
/// or a file size limit is an error instead of the end of the process.
void catch_signals();
bool quit_signalled();

} // namespace garrison
