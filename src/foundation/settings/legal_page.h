#pragma once

#include <string_view>

namespace garrison {

enum class LegalPage { terms, imprint, privacy };

/// Opens the page in the browser. Each language has a host of its own.
void open_legal_page(LegalPage page, std::string_view language);

} // namespace garrison
