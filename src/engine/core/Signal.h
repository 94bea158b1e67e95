#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A multicast callback list. Connect returns a token for Disconnect, because std::function
/// objects cannot be compared. Emitting works on a snapshot, so handlers may connect or
/// disconnect during the call without affecting it.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Connect(Handler handler) {
        Token token = ++mLastToken;
        mSlots.push_back({token, std::move(handler)});
        return token;
    }

    void Disconnect(Token token) {
        std::erase_if(mSlots, [token](const Slot& s) { return s.token == token; });
    }

    void DisconnectAll() { mSlots.clear(); }
    bool Empty() const { return mSlots.empty(); }
    std::size_t Count() const { return mSlots.size(); }

    void Emit(Args... args) const {
        if (mSlots.empty()) return;
        auto snapshot = mSlots;
        for (auto& slot : snapshot)
            slot.handler(args...);
    }

    /// Emit for a signal that outlives every call to it (a static one): the snapshot goes into a
    /// buffer kept between calls, so emitting does not allocate. A handler may emit again; that
    /// inner call takes a copy of its own.
    void EmitKept(Args... args) const {
        if (mSlots.empty()) return;
        if (mEmitting) {
            Emit(args...);
            return;
        }
        mEmitting = true;
        mSnapshot.assign(mSlots.begin(), mSlots.end());
        for (auto& slot : mSnapshot)
            slot.handler(args...);
        mSnapshot.clear();
        mEmitting = false;
    }

private:
    struct Slot {
        Token token;
        Handler handler;
    };
    std::vector<Slot> mSlots;
    mutable std::vector<Slot> mSnapshot;
    mutable bool mEmitting = false;
    Token mLastToken = 0;
};

}  // namespace engine
