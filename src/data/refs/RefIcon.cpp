#include "data/refs/RefIcon.h"

#include <map>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace Kiln {

std::string RefIconPath(const std::string& iconStr) {
    if (iconStr.empty()) return {};
    std::string path = "RefTextures/" + iconStr;
    return engine::Resources::Exists(path) ? path : std::string();
}

// Keyed by the file found, so another assets folder (tests) finds its own pictures. A missing
// picture is remembered too, so it is reported once.
const engine::TextureImage* ResourcePicture(std::string_view query) {
    static std::map<std::string, std::unique_ptr<engine::TextureImage>, std::less<>> pictures;
    if (query.empty()) return nullptr;
    const auto file = engine::Resources::Resolve(query);
    const std::string key = file ? file->string() : std::string(query);
    if (auto it = pictures.find(key); it != pictures.end()) return it->second.get();
    std::unique_ptr<engine::TextureImage> picture;
    if (!file)
        engine::Log::Warning("Resources: no picture " + std::string(query));
    else if (auto image = engine::LoadImageFile(*file))
        picture = std::make_unique<engine::TextureImage>(std::move(*image));
    return pictures.emplace(key, std::move(picture)).first->second.get();
}

}  // namespace Kiln
