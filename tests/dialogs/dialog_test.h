#pragma once

#include "dialogs/frame/int_bunker_level.h"
#include "floors/economy.h"
#include "support/floor_test.h"

namespace garrison {

/// A bunker whose dialogs are driven by taps. The one-time explanations have been seen.
class DialogTest : public FloorTest {
protected:
    using enum BuildingIdentifier;

    void SetUp() override {
        preset(Section::general, "showed_info_second_slot", 1);
        FloorTest::SetUp();
    }

    /// Waits until the rows have slid in.
    void settle() { run_until(ui_is_animation_over<ListRow>); }

    void open(const BunkerLevel& floor) {
        tap_floor(floor);
        settle();
    }

    /// Taps a control and waits for the rows that this brings.
    void use(const Actor& control) {
        tap(control);
        settle();
    }

    void close() { use(*the<Header>().button_close); }

    /// The oldest actor of a type that passes the test. Ends the test when there is none.
    template <class T, class Test>
    static T& the_one(const Test& test) {
        if (T* actor = first<T>(test)) return *actor;
        throw std::runtime_error(std::string("no such ") + typeid(T).name());
    }
};

} // namespace garrison
