#include "dev/tour/album.h"

#include "dev/headless_game.h"
#include "foundation/text/strings.h"
#include "platform/render/rasteriser.h"

#include <filesystem>
#include <iostream>

namespace garrison {
namespace {

std::string three_digits(int number) { return text_of(1000 + number).substr(1); }

} // namespace

Album::Album(std::string folder) : folder(std::move(folder)), atlas(load_game_atlas()) {
    std::filesystem::create_directories(this->folder);
}

void Album::add(const std::string& name, const DrawList& picture, Vec2 size) {
    if (painting.size() > std::thread::hardware_concurrency()) wait_for_oldest();
    const std::string path = string_append(folder, "/", three_digits(++shots), "_", name, ".png");
    painting.push_back(std::async(std::launch::async, [this, picture, size, path] {
        Bitmap display(static_cast<int>(size.x), static_cast<int>(size.y));
        rasterise(picture, atlas, display);
        save_png(display, path);
    }));
}

void Album::report(const std::string& fault) {
    if (faults.insert(fault).second) std::cout << fault << '\n';
}

void Album::report_layout(const std::string& place, const std::string& fault) {
    if (layout_faults.insert(fault).second) std::cout << place << ": " << fault << '\n';
}

void Album::finish() {
    while (!painting.empty()) wait_for_oldest();
}

void Album::wait_for_oldest() {
    painting.front().get();
    painting.pop_front();
}

} // namespace garrison
