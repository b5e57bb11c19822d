#pragma once

#include <optional>
#include <vector>

namespace bake {

/// Places boxes on a square page, each as near the top as there is room. Unlike a skyline it also fills the gaps
/// that earlier boxes have left. Give it the tallest first.
class Packer {
public:
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    explicit Packer(int page_size) : rooms{{0, 0, page_size, page_size}} {}

    std::optional<Box> place(int width, int height);

private:
    void occupy(const Box& taken);

    std::vector<Box> rooms; ///< Every free box that lies in no larger one. They overlap.
};

} // namespace bake
