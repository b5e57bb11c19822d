#pragma once

#include "foundation/widgets/init.h"

namespace garrison {

/// The shop screen, where premium buys coins and boosters.
class InitShop final : public Init {
public:
    InitShop();
};

} // namespace garrison
