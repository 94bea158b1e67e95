#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = kiln_app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kiln: %s\n\n%s", parsed.error.c_str(), kiln_app::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(kiln_app::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("kiln %s\n", engine::Application::Version().c_str());
        return 0;
    }
    return kiln_app::RunGame(parsed.options);
}
