#pragma once

#include "foundation/ports/battle_port.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/ports/tutorial_port.h"

#include <memory>

namespace garrison {

/// The calls from lower folders to upper ones. Each port does nothing until the app puts an implementation here.
struct Ports {
    std::unique_ptr<BunkerPort> bunker = std::make_unique<BunkerPort>();
    std::unique_ptr<DialogPort> dialogs = std::make_unique<DialogPort>();
    std::unique_ptr<BattlePort> battle = std::make_unique<BattlePort>();
    std::unique_ptr<ProgressPort> progress = std::make_unique<ProgressPort>();
    std::unique_ptr<TutorialPort> tutorial = std::make_unique<TutorialPort>();
    std::unique_ptr<ShopPort> shop = std::make_unique<ShopPort>();
};

} // namespace garrison
