/*
 * Reads the command line, picks one command and runs it inside the session, which prints the last
 * line.
 */
#include "content/CommandLine.h"
#include "playtest/commands/Commands.h"

int main(int argc, char** argv) {
    using namespace playtest;

    Session session;
    std::string size;
    CLI::App app(
        "Plays Tavro and Zumbit offscreen on a simulated clock. Its last line says how the run ended, in JSON. "
        "Without --home it starts a new game and keeps nothing.");
    AddGameOptions(app, session.options.game);
    app.add_option("--size", size, "The pictures' size, such as 540x960")->type_name("WxH");
    app.add_option("--seed", session.options.game.seed, "The same seed and input give the same run")->type_name("N");
    app.add_option("--shots", session.options.shots, "Write pictures to this folder")->type_name("DIR");
    app.require_subcommand(1);

    platform::Action chosen;
    for (const auto& [name, describe] : kCommands) {
        CLI::App& command = *app.add_subcommand(name);
        // describe runs now, to add the command's options. Parsing only notes the chosen action,
        // which runs later under session.Run, where its failures are reported.
        command.callback([&chosen, action = describe(command, session)] { chosen = action; });
    }
    // Returns from main on --help or a bad argument, before any run or report.
    CLI11_PARSE(app, argc, argv);

    return session.Run([&] {
        if (!size.empty()) session.options.size = platform::ParseWindowSize(size);
        chosen();
    });
}
