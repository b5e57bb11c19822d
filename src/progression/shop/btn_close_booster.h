#pragma once

#include "foundation/buttons/btn_close.h"

namespace garrison {

/// The close button for a booster panel, which presses whatever else is going on.
class BtnCloseBooster final : public BtnClose {
public:
    using BtnClose::BtnClose;

private:
    bool press_rule(bool /*family_allows*/) const override { return true; }
};

} // namespace garrison
