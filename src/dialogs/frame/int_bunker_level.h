#pragma once

#include "foundation/vocabulary/views.h"
#include "foundation/widgets/header.h"
#include "foundation/widgets/row_list.h"

namespace garrison {

class BunkerLevel;

/// Each row of a dialog starts to slide in this many frames after the one above.
inline constexpr int row_stagger = frames(0.1);

/// A dialog of the bunker screen: a panel with a header and a list of rows. A subtype says in `build_dialog` what
/// stands on it. When that changes, the dialog is built anew rather than patched.
class IntBunkerLevel : public Actor {
public:
    /// Builds it from the top for the floor that `caller()` names.
    void open();
    /// Builds it again for the same floor, scrolled as it is.
    virtual void refresh();
    /// The close button's action. Returns to the floors.
    virtual void close_dialog();

    const BunkerView view;

protected:
    explicit IntBunkerLevel(BunkerView view);

    /// Adds the header and the rows. They and its other children go before the next build.
    virtual void build_dialog() = 0;

    /// `T` is a Header, such as BunkerUiLivingHeader with its floor arrows.
    template <class T = Header>
    T& add_header(std::string title) {
        return create_child<T>(*this, std::move(title), Callback{this, &IntBunkerLevel::close_dialog});
    }

    /// Makes a row at the end of the list. It slides in a little after the one before.
    template <class T, class... Args>
    T& add_row(Args&&... args) {
        T& row = create<T>(std::forward<Args>(args)...);
        append(row);
        return row;
    }

    /// Gives the list another window than all the room below the header. Call it before the first `add_row`.
    RowList& add_list(Rect window, double gap = 0);

    /// The floor it serves. The add-floor dialogs must not use it.
    BunkerLevel& floor() const { return *served; }
    /// The name of the floor's kind.
    std::string floor_name() const;
    /// The same after the floor's number.
    std::string numbered_floor_name() const;

    /// Empty until the build has added a list or a row.
    Ref<RowList> list;
    /// Whether every build is heard.
    bool sounds_on_build = true;

private:
    void clear_dialog() { destroy_children(); }
    void rebuild();
    void append(ListRow& row);

    Ref<BunkerLevel> served;
};

} // namespace garrison
