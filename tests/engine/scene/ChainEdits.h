#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

using ChainEdit = std::pair<const char*, std::function<void()>>;

/// Edits that each change what `leaf`'s world pose rests on, `top` being above it and `other` a
/// root elsewhere; in this order, each one changes something even after those before it.
inline std::vector<ChainEdit> ChainEdits(Transform& top, Transform& leaf, Transform& other) {
    return {
        {"move top",
         [&top] {
             top.SetLocalPosition({1, 0, 0});
         }},
        {"move top again",
         [&top] {
             top.SetPosition({2, 0, 0});
         }},
        {"turn top",
         [&top] {
             top.SetLocalEulerAngles({0, 90, 0});
         }},
        {"move leaf",
         [&leaf] {
             leaf.SetPosition({0, 1, 0});
         }},
        {"move leaf again",
         [&leaf] {
             leaf.SetLocalPosition({0, 2, 0});
         }},
        {"scale leaf", [&leaf] { leaf.SetLocalScale(Vec3(2.f)); }},
        {"reparent leaf", [&leaf, &other] { leaf.SetParent(&other, false); }},
        {"move new parent",
         [&other] {
             other.SetLocalPosition({0, 0, 5});
         }},
    };
}

}  // namespace engine
