#pragma once

#include "engine/random.h"
#include "platform/data_folders.h"
#include "platform/saves/memory_saves.h"

// Well-formed files that make no sense. The game may play badly with them, but must neither crash nor hang.

namespace garrison {

/// Gives some of the saved values absurd numbers, wrong types or the values of others, and drops some.
void spoil_saves(const SaveSet& save, SaveFiles& files, Random& random);

/// Replaces some tables of the data folder by copies with absurd fields and lost, doubled or misplaced lines.
void spoil_tables(DataFolders& data, const std::string& folder, Random& random);

} // namespace garrison
