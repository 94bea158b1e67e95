// The command-line parser on arbitrary arguments (the input split at NUL bytes).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const kiln_app::ParseResult r = kiln_app::ParseCommandLine(args);
    // What the run relies on once the line is accepted.
    if (r.error.empty()) {
        if (r.options.fixedDt && !(*r.options.fixedDt >= 0.0001f && *r.options.fixedDt <= 1.f))
            __builtin_trap();
        if (r.options.seconds && !(*r.options.seconds > 0 && *r.options.seconds <= 1e8)) __builtin_trap();
        if (r.options.width < 64 || r.options.height < 64) __builtin_trap();
    }
    return 0;
}
