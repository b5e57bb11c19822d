#pragma once

#include "foundation/widgets/header.h"

namespace garrison {

/// The frame of a full screen: backdrop, header with title and close button, and the side walls.
/// Its subtypes fill `content_area()`.
class Init : public Actor {
public:
    /// Titled as the overview of a mission.
    Init();
    explicit Init(std::string title);

protected:
    /// The close button's action: back to the previous screen.
    virtual void close();

    Ref<Header> header;
};

} // namespace garrison
