/*
 * Recognises the development options for ParseCommandLine, which calls it after its own names.
 */
#include "app/CommandLine.h"

namespace kiln_app {

bool ParseDebugOption(const std::vector<std::string>& args, std::size_t& i, Options& o, std::string& error) {
    const std::string& a = args[i];
    if (a == "--debug") {
        o.debug = true;
    } else if (a == "--ad-test-panel") {
        o.adTestPanel = true;
    } else if (a == "--debug-command") {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = "option --debug-command needs the label of a command";
            // Still true, since the option was recognised; false would replace this error with
            // "unknown option".
            return true;
        }
        o.debugCommands.push_back(args[++i]);
        // A command alone thus switches debug mode on.
        o.debug = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace kiln_app
