/*
 * Builds a full screen's frame around the screen's centre; the close button calls the virtual
 * close, so a subtype's override decides where it leads.
 */
#include "foundation/widgets/init.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/ui_edges.h"

namespace garrison {

Init::Init() : Init(lang("view_title_mission_overview")) {}

Init::Init(std::string title) : Actor(screen_centre(), sprite::ui_panel) {
    header = create_child<Header>(*this, std::move(title), Callback{this, &Init::close});
    // The walls are shared: they are made only when none exist yet.
    if (!exists<UiEdges>()) create<UiEdges>();
}

void Init::close() { room_transition(TransitionName::back); }

} // namespace garrison
