#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Application.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // The software GL driver frees and takes back a few hundred kilobytes at the top of the heap
    // every frame; at glibc's default trim threshold that memory goes back to the system each
    // time and comes back as fresh zeroed pages (some ninety page faults a frame, a tenth of the
    // window's CPU time on two cores). Keeping it changes no peak: the same bytes are in use every
    // frame. Set before anything allocates, for the whole process.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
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
