#pragma once

#include "foundation/buttons/btn_plate.h"
#include "foundation/widgets/list_row.h"
#include "officers/officer_kind.h"

// What unfolds under a resident's row.

namespace garrison {

class BunkerOfficer;

/// The line above a production officer's courses, with the button that explains training.
class BunkerLivingOfficerSpecificationHeader final : public RowExtension {
public:
    BunkerLivingOfficerSpecificationHeader();

private:
    void draw_content(Canvas& canvas) const override;
};

/// How far a production officer has come in one course.
class BunkerLivingOfficerSpecification final : public RowExtension {
public:
    BunkerLivingOfficerSpecification(const BunkerOfficer& officer, int course);

private:
    void draw_content(Canvas& canvas) const override;

    std::string specification_name;
    int specification_level;
};

/// What an agent of that kind does.
class BunkerLivingOfficerSpecificationEspionage final : public RowExtension {
public:
    explicit BunkerLivingOfficerSpecificationEspionage(OfficerArea agent);

private:
    void draw_content(Canvas& canvas) const override;

    std::string text;
};

/// One thing that can be done with a resident.
class BunkerLivingBtnAction final : public BtnPlate {
public:
    enum class Command { to_lift, dismiss, goto_floor };

    BunkerLivingBtnAction(Vec2 position, BunkerOfficer& resident, Command command);

private:
    void on_click() override;

    Ref<BunkerOfficer> resident;
    Command command;
};

/// A resident's two actions: to the lift, and either dismissal or a look at where it is.
class BunkerLivingOfficerButtonsPanel final : public RowExtension {
public:
    explicit BunkerLivingOfficerButtonsPanel(BunkerOfficer& resident);

    Ref<BunkerLivingBtnAction> btn_left;
    Ref<BunkerLivingBtnAction> btn_right;

private:
    void draw_content(Canvas& canvas) const override;
};

} // namespace garrison
