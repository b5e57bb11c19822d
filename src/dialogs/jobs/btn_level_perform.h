#pragma once

#include "foundation/buttons/btn_plate.h"

namespace garrison {

class JobRow;

/// Starts its row's job, offers to finish it now or collects it, as the slot's state has it. It is grey while
/// nobody is seated who could start.
class BtnLevelPerform : public BtnPlate {
public:
    const Ref<JobRow> row;

protected:
    /// `start_key` names its label while the slot is idle.
    BtnLevelPerform(Vec2 position, JobRow& row, std::string_view start_key);

    bool press_rule(bool family_allows) const override;
    void on_click() override;
    virtual void offer_finish();

private:
    void on_step() override { follow_slot(); }
    void follow_slot();
    void collect();

    std::string_view start_key;
};

/// For units, rockets and supply items. The tutorial leads through it.
class BtnLevelProducePerform final : public BtnLevelPerform {
public:
    BtnLevelProducePerform(Vec2 position, JobRow& row) : BtnLevelPerform(position, row, "btn_produce") {}

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
};

/// For a line of research.
class BtnLevelResearchPerform final : public BtnLevelPerform {
public:
    BtnLevelResearchPerform(Vec2 position, JobRow& row) : BtnLevelPerform(position, row, "btn_research") {}
};

/// For an agent's training.
class BtnLevelEspionagePerform final : public BtnLevelPerform {
public:
    BtnLevelEspionagePerform(Vec2 position, JobRow& row) : BtnLevelPerform(position, row, "btn_educate") {}

private:
    bool press_rule(bool family_allows) const override {
        return family_allows && BtnLevelPerform::press_rule(family_allows);
    }
    void offer_finish() override;
};

} // namespace garrison
