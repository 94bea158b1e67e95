#pragma once

#include <string>
#include <vector>

#include "framework/singleton/TzSingleton.h"

namespace Brisk {

/// Opens and closes the game's windows by name. Until the window framework lands this keeps only
/// the book of which windows are open (logged, and broadcast as LGEventOpenWindow /
/// LGEventCloseWindow); nothing is shown.
class WindowMgr : public TzSingleton<WindowMgr> {
public:
    /// Folder prefix of the window templates ("Kiln/UI").
    std::string mUIPath;

    void OpenWindow(const std::string& name);
    void CloseWindow(const std::string& name);
    bool IsOpen(const std::string& name) const;
    /// Windows open right now (the tap-speed rule reads it).
    int OpenCount() const { return static_cast<int>(mOpen.size()); }
    /// Every window opened so far, in order (repeats included); tools and tests read it.
    const std::vector<std::string>& OpenHistory() const { return mHistory; }
    void LogicUpdate() {}

private:
    std::vector<std::string> mOpen;
    std::vector<std::string> mHistory;
};

}  // namespace Brisk
