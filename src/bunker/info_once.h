#pragma once

#include "foundation/modals/info.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"

namespace garrison {

/// Has the commander explain something, unless the saved flag says that he has done so before.
inline void show_info_once(std::string_view shown_flag, std::string_view text_key) {
    if (io_flag(Section::general, shown_flag)) return;
    show_info(lang(text_key));
    io_set(Section::general, shown_flag, 1);
}

} // namespace garrison
