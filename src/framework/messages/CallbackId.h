#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <typeindex>
#include <typeinfo>

namespace Brisk {

/// The identity of a callback: std::function cannot be compared, so handlers are told apart by
/// what they call. A member handler is (owner, member pointer), a free function is its pointer,
/// and a lambda gets a fresh number when it is wrapped.
struct CallbackId {
    std::type_index signature = typeid(void);
    const void* owner = nullptr;
    std::array<unsigned char, 16> code{};

    template <class Pointer>
    static CallbackId ForPointer(const void* owner, Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(code), "callable pointer too wide for CallbackId");
        CallbackId id;
        id.signature = typeid(Pointer);
        id.owner = owner;
        std::memcpy(id.code.data(), &pointer, sizeof(Pointer));
        return id;
    }

    /// A new identity that equals no other.
    static CallbackId Unique() {
        static std::uint64_t sLast = 0;
        return ForPointer(nullptr, ++sLast);
    }

    bool IsEmpty() const { return signature == typeid(void); }

    friend bool operator==(const CallbackId& a, const CallbackId& b) {
        return a.signature == b.signature && a.owner == b.owner && a.code == b.code;
    }
    friend bool operator<(const CallbackId& a, const CallbackId& b) {
        return std::tie(a.signature, a.owner, a.code) < std::tie(b.signature, b.owner, b.code);
    }
};

}  // namespace Brisk
