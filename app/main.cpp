/*
 * Parses the arguments after the program name and turns the outcome into an exit status: 2 for a
 * bad command line, 0 after --version or --help, otherwise whatever the game run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_runner.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedOptions parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "roomlock: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.version) {
        std::fputs(app::VersionText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    return app::RunGame(parsed.options);
}
