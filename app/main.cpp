/*
 * Turns the command line into a run and an exit code: 2 for bad arguments, 0 for help, otherwise
 * whatever RunGame returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult r = app::ParseArgs(args);
    // Tested before help, so "--help" together with an unknown flag prints the error and returns
    // 2.
    if (!r.error.empty()) {
        std::fprintf(stderr, "skymerge: %s\n\n%s", r.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (r.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    return app::RunGame(r.options);
}
