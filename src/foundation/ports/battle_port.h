#pragma once

namespace garrison {

/// Pauses a running battle or resumes a paused one.
void fight_pause(bool pause);

/// The battle, as the folders below see it.
class BattlePort {
public:
    virtual ~BattlePort() = default;

    virtual void fight_pause(bool /*pause*/) {}
};

} // namespace garrison
