#pragma once

#include "foundation/buttons/button.h"
#include "foundation/motion/tween.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// A strip as wide as the play column, positioned by its centre. It is made in the middle of the screen's top edge:
/// attach its parts relative to `position()`, and `place` it or leave that to a RowList.
class Strip : public Assembly {
public:
    Rect art_box() const override;

protected:
    explicit Strip(double height);

private:
    double full_height;
};

/// What unfolds under a ListRow. Its `scale.y` and `alpha`, and those of its parts, follow how far it is open.
class RowExtension : public Strip {
public:
    double openness() const { return scale.y; }

protected:
    using Strip::Strip;

    /// Draws what stands on it, as if it were fully open: lay it out in `art_box()`. The rest is cut off.
    virtual void draw_content(Canvas& canvas) const = 0;

private:
    friend class ListRow;

    void on_draw(Canvas& canvas) const final;
    void unfold(double share);

    /// The share by which its parts are drawn in towards its middle. Never quite 0, so that they find their way back.
    double squeeze = 1;
};

/// A row that slides in from the side and can unfold extensions beneath itself. Subtypes draw it.
class ListRow : public Strip {
public:
    /// Waits beside the play column for `delay` frames, then slides to the x at which it stands now.
    void slide_in(int delay, int length = frames(0.2), EasingCurve curve = EasingCurve::cubic_in_out);
    /// Leaves to the right and ends there.
    void slide_out(int length = frames(0.4));
    bool is_sliding() const { return slide.running(); }

    /// Adds an extension below the earlier ones.
    template <class T, class... Args>
    T& add_extension(Args&&... args) {
        T& extension = attach<T>(std::forward<Args>(args)...);
        extensions.emplace_back(extension);
        stack_extensions();
        return extension;
    }
    /// Starts to unfold or to fold up. Ignored while it is doing either.
    void toggle();
    bool is_extended() const { return extended; }
    bool is_folding() const { return fold.running(); }
    /// With its extensions as far as they are open.
    double total_height() const;
    /// It is drawn only inside `window`. Its buttons take presses only there, and those of its extensions only while
    /// it is fully open.
    void show_in(Rect window, bool at_start);

protected:
    using Strip::Strip;

    /// It has slid in.
    virtual void on_arrived() {}
    /// It has finished unfolding or folding up.
    virtual void on_folded() {}

private:
    void step_slide();
    void step_fold();
    void stack_extensions();

    std::vector<Ref<RowExtension>> extensions;
    Tween slide;
    Tween fold;
    bool extended = false;
    bool leaving = false;
    Alarm sliding{this, &ListRow::step_slide};
    Alarm folding{this, &ListRow::step_fold};
};

/// Unfolds its row and folds it up again.
class BtnExtend : public Btn {
public:
    BtnExtend(Vec2 position, ListRow& row);

private:
    void on_click() override { row->toggle(); }
    void draw_button(Canvas& canvas) const override;

    Ref<ListRow> row;
};

/// Whether every row of this type has slid in; also true when there is none.
template <class Row>
bool ui_is_animation_over() {
    return !first<Row>([](const Row& row) { return row.is_sliding(); });
}

} // namespace garrison
