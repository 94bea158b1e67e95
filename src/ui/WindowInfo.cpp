/*
 * Reads a window's settings from its template fields. Each member passes its present value as the
 * fallback, so a key left out keeps the default from the class.
 */
#include "ui/WindowInfo.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace Brisk {

namespace {

template <class E>
E ReadEnum(const engine::FieldReader& fields, std::string_view key, E fallback) {
    // A missing key is silent, while an unknown name is logged; both return the fallback. "Modal"
    // gives WindowType::Modal, but a windowType of "Popup" logs an error and leaves the member
    // unchanged.
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key);
    if (auto value = engine::ParseEnum<E>(text)) return *value;
    engine::Log::Error("WindowInfo: unknown " + std::string(key) + " '" + text + "'");
    return fallback;
}

}  // namespace

void WindowInfo::LoadFields(const engine::FieldReader& fields) {
    mBlockCtrl = fields.Bool("mBlockCtrl", mBlockCtrl);
    windowType = ReadEnum(fields, "windowType", windowType);
    openAnimType = ReadEnum(fields, "openAnimType", openAnimType);
    closeAnimType = ReadEnum(fields, "closeAnimType", closeAnimType);
    animTime = fields.Float("animTime", animTime);
    closeOnEmpty = fields.Bool("closeOnEmpty", closeOnEmpty);
    mask = fields.Bool("mask", mask);
    defaultPos = fields.Vec3("defaultPos", defaultPos);
    openPos = fields.Vec3("openPos", openPos);
    group = fields.Int("group", group);
    ResetWindow = fields.Bool("ResetWindow", ResetWindow);
}

}  // namespace Brisk
