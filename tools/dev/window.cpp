#include "app/make_game.h"
#include "app/windowed_options.h"
#include "dev/commands.h"
#include "dev/questions.h"
#include "dev/temporary_folder.h"
#include "engine/log.h"
#include "foundation/globals.h"
#include "foundation/screens/room_transition.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <iostream>

namespace garrison {
namespace {

/// Takes a transition once the game has loaded, as a screen that nothing in the game leads to needs.
class TransitionWhenLoaded final : public Actor {
public:
    explicit TransitionWhenLoaded(std::string name) : name(std::move(name)) { persistent = true; }

private:
    void on_step() override {
        if (!globals().loaded) return;
        _log("workshop: taking the transition ", name);
        room_transition(name);
        destroy();
    }

    std::string name;
};

/// The whole lines that have come on stdin, read without waiting for more.
class ArrivedLines {
public:
    void read_into(std::deque<std::string>& lines) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        while (!closed && poll(&input, 1, 0) > 0) {
            std::array<char, 4096> chunk{};
            const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                closed = true;
                break;
            }
            buffer.append(chunk.data(), static_cast<std::size_t>(count));
        }
        for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
            lines.push_back(buffer.substr(0, end));
        }
    }

private:
    std::string buffer;
    bool closed = false;
};

/// Answers the questions of `drive` that come on stdin, each with one line of JSON on stdout, between the window's
/// frames and in the order they came. Input is refused: it comes through the display, as a player's does.
class WindowQuestions {
public:
    explicit WindowQuestions(const Runtime& game) : game(game) {}

    void serve() {
        arrived.read_into(queued);
        while (settle_wait() && !queued.empty()) {
            const std::string line = queued.front();
            queued.pop_front();
            take(line);
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        Awaited awaited;
        Clock::time_point deadline;
    };

    /// Answers the wait once it is over. False while it goes on.
    bool settle_wait() {
        if (!waiting) return true;
        if (waiting->awaited.met()) {
            reply(questions.state(game));
        } else if (Clock::now() >= waiting->deadline) {
            reply(waiting->awaited.missed());
        } else {
            return false;
        }
        waiting.reset();
        return true;
    }

    void take(const std::string& line) {
        try {
            CommandWords words(line);
            const std::string command = words.word();
            if (std::optional<Questions::Json> answer = questions.answer(command, words, game)) return reply(*answer);
            if (command != "wait") throw std::runtime_error("the window answers questions alone, not " + command);
            const Awaited awaited = Awaited::read(words);
            const auto seconds =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(awaited.seconds));
            waiting = Waiting{awaited, Clock::now() + seconds};
        } catch (const std::runtime_error& error) {
            reply({{"error", error.what()}});
        }
    }

    static void reply(const Questions::Json& answer) { std::cout << answer_line(answer) << '\n' << std::flush; }

    const Runtime& game;
    Questions questions;
    ArrivedLines arrived;
    std::deque<std::string> queued;
    std::optional<Waiting> waiting;
};

} // namespace

int run_window(const WorkshopOptions& options, const WindowCommand& command) {
    catch_signals();
    const TemporaryFolder fresh_saves;
    WindowedOptions machine_options =
        windowed_options(options.game, options.game.save_dir.value_or(fresh_saves.path()));
    machine_options.web_authorities = command.trust;
    WindowedPlatform machine(machine_options);
    const std::unique_ptr<Game> game = make_game(machine.platform(), options.seed);
    if (!command.transition.empty()) create<TransitionWhenLoaded>(command.transition);
    if (!command.ask) {
        machine.run(*game);
        return EXIT_SUCCESS;
    }
    WindowQuestions questions(*game);
    machine.run(*game, [&questions] { questions.serve(); });
    return EXIT_SUCCESS;
}

} // namespace garrison
