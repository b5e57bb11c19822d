/*
 * Maps a legal page to its path, has the address built for the language and passes it to the
 * platform.
 */
#include "foundation/settings/legal_page.h"

#include "engine/platform.h"
#include "foundation/tables/web_settings.h"

namespace garrison {
namespace {

std::string_view path_of(LegalPage page) {
    switch (page) {
    case LegalPage::terms: return "/terms";
    case LegalPage::imprint: return "/imprint";
    case LegalPage::privacy: return "/mprivacy";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

void open_legal_page(LegalPage page, std::string_view language) {
    platform().web.open_link(legal_page_url(language, path_of(page)));
}

} // namespace garrison
