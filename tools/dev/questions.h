#pragma once

#include "dev/command_words.h"
#include "engine/draw_list.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace garrison {

class Runtime;

/// The questions about the game as it stands that `drive` and the window's `--ask` answer alike, each with one
/// JSON object. None of them changes the game. Points are logical units of the display, scroll already applied.
class Questions {
public:
    using Json = nlohmann::json;

    /// The answer to `state`, `layout` or `file NAME`, or nothing when the command is none of them.
    std::optional<Json> answer(const std::string& command, CommandWords& words, const Runtime& game);

    /// The screen, the view, the popup, the tutorial, the saves, the texts on the display and the visible entities.
    Json state(const Runtime& game);
    /// The texts and sprites of the picture in drawing order, each with its visible box.
    Json layout(const Runtime& game);

private:
    DrawList picture;
};

/// `wait FIELD VALUE [SECONDS]`: a wait until one of the state's plain fields (`screen`, `view`, `popup`,
/// `tutorial`, `tutorial_step`) has the value. Whoever runs the game answers it with the state once it holds, or
/// with the error of `missed` once the seconds are over.
struct Awaited {
    static constexpr double default_seconds = 10;

    /// Reads the rest of the command. Throws for a field that the state has no plain value for.
    static Awaited read(CommandWords& words);

    bool met() const;
    Questions::Json missed() const;

    std::string field;
    std::string value;
    double seconds = default_seconds;
};

/// The answer as one line.
std::string answer_line(const nlohmann::json& answer);

/// Draws the game into the picture and hands back the texts on the display.
std::vector<std::string> drawn_texts(const Runtime& game, DrawList& picture);
/// Draws the game into the picture and hands back what its layout records. It lasts until the picture changes.
const std::vector<Drawn>& drawn_layout(const Runtime& game, DrawList& picture);

} // namespace garrison
