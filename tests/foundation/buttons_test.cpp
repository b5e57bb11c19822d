/*
 * Pins down when a press and a release count as a click, and on which button. Each test stands
 * counting buttons at one or both of two fixed spots on a blank screen, taps there and reads the
 * counts afterwards. The counts add up within a test, so a later expectation includes the earlier
 * taps on the same button.
 */
#include "art/ui.h"
#include "blank_screen_test.h"
#include "foundation/buttons/btn_close.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/globals.h"

namespace garrison {
namespace {

constexpr Vec2 here{300, 300};
constexpr Vec2 there{600, 600};

struct Counter : Button {
    explicit Counter(ButtonFamily family = ButtonFamily::btn, Vec2 place = here)
        : Button(place, sprite::btn_medium, {}, family) {}
    void on_click() override { ++clicks; }
    int clicks = 0;
};

struct Banner : Actor, HudOverlay {
    Banner() : Actor(here, sprite::btn_medium) {}
};

using Buttons = BlankScreenTest;

TEST_F(Buttons, AClickIsAPressAndAReleaseOnTheSameButton) {
    const auto& one = create<Counter>();
    const auto& other = create<Counter>(ButtonFamily::btn, there);
    press(here);
    EXPECT_LT(one.pop_scale(), 1);
    // Pressing one button and releasing over the other must click neither, whichever of the two
    // comes first.
    release(there);
    press(there);
    release(here);
    EXPECT_EQ(one.clicks + other.clicks, 0);

    tap(here);
    run_seconds(0.15);
    EXPECT_EQ(one.clicks, 1);
    EXPECT_EQ(one.pop_scale(), 1);
    // The sound belongs to the press: two crossed presses and one tap make three, though only one
    // click came of them.
    EXPECT_EQ(machine.audio.times_played("button"), 3);
}

TEST_F(Buttons, APanelThatOpensDuringAPressTakesTheClickAway) {
    // A button of family none can still be pressed under a hold, so it is the hold's arrival
    // between press and release that loses the click here.
    const auto& button = create<Counter>(ButtonFamily::none);
    press(here);
    const ModalHold panel;
    release(here);
    EXPECT_EQ(button.clicks, 0);
}

TEST_F(Buttons, AreHitByTheirUnscaledArtWhileVisibleAndRegistered) {
    auto& button = create<Counter>();
    button.scale = 2;
    // One pixel beyond half the unscaled width. At scale 2 the art reaches twice as far, yet the
    // tap must miss.
    tap(here + Vec2{sprite::btn_medium.width / 2 + 1, 0});
    button.visible = false;
    tap(here);
    button.visible = true;
    button_remove(button);
    tap(here);
    EXPECT_EQ(button.clicks, 0);

    button_add(button);
    world().view_top = 200;
    // Exactly half the width away is still a hit.
    tap(here + Vec2{sprite::btn_medium.width / 2, 0});
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(Buttons, EachFamilyPressesOnlyInItsOwnCircumstances) {
    using enum ButtonFamily;
    // One tap can click several buttons on the same spot, so the result lists the families allowed
    // at that moment. Counters of earlier calls stay in the world, but only the four new ones are
    // read.
    const auto families_clicked = [this] {
        std::vector<std::pair<ButtonFamily, Ref<Counter>>> buttons;
        for (const auto family : {none, btn, pop, level}) buttons.emplace_back(family, create<Counter>(family));
        tap(here);
        std::vector<ButtonFamily> clicked;
        for (const auto& [family, button] : buttons) {
            if (button->clicks > 0) clicked.push_back(family);
        }
        return clicked;
    };
    auto& overlay = create<Banner>();
    EXPECT_EQ(families_clicked(), (std::vector{none, btn}));
    overlay.visible = false;
    EXPECT_EQ(families_clicked(), (std::vector{none, btn, level}));
    globals().tutorial = true;
    EXPECT_EQ(families_clicked(), (std::vector{none, level}));
    globals().tutorial = false;
    // The overlay is still hidden and the tutorial off, so the hold alone shuts out btn and level
    // and lets pop in.
    const ModalHold hold;
    EXPECT_EQ(families_clicked(), (std::vector{none, pop}));
}

TEST_F(Buttons, AClickMayReplaceEveryButton) {
    struct Rebuilder : Counter {
        void on_click() override {
            // This also destroys the Rebuilder whose click is running, since it is a Counter too.
            // The replacement is already marked pressed, but must not receive the click of the
            // same release.
            destroy_all<Counter>();
            create<Counter>().pressed = true;
        }
    };
    create<Rebuilder>();
    create<Counter>();
    tap(here);
    ASSERT_EQ(count<Counter>(), 1);
    EXPECT_EQ(first<Counter>()->clicks, 0);
}

TEST_F(Buttons, UnderAPopupOnlyThePanelsOwnCrossCloses) {
    // The owner stands elsewhere, so its count can rise only through the callback of the cross.
    auto& owner = create<Counter>(ButtonFamily::none, there);
    auto& cross = create<BtnClose>(here, Callback{&owner, &Counter::on_click});
    const ModalHold hold;
    tap(here);
    EXPECT_EQ(owner.clicks, 0);
    cross.on_modal = true;
    tap(here);
    EXPECT_EQ(owner.clicks, 1);
    // While quest_info is set, even a cross that is on the modal ignores the tap.
    globals().quest_info = true;
    tap(here);
    EXPECT_EQ(owner.clicks, 1);
}

} // namespace
} // namespace garrison
