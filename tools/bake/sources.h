#pragma once

#include "atlas.h"
#include "code.h"
#include "svg_source.h"

// Each reads one kind of source, adds its pictures to the atlas and its constants to the code.

namespace bake {

void add_sprites(const Folders& folders, Atlas& atlas, GeneratedCode& out);
void add_rigs(const Folders& folders, Atlas& atlas, GeneratedCode& out);
void add_fonts(const Folders& folders, const fs::path& font_folder, Atlas& atlas, GeneratedCode& out);

} // namespace bake
