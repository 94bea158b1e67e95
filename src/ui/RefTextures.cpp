#include "ui/RefTextures.h"

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace Kiln {

const engine::TextureImage* RefTexture(std::string_view name) {
    return ResourcePicture("RefTextures/" + std::string(name));
}

// Keyed by the file found, so another assets folder (tests) finds its own pictures.
const engine::TextureImage* ResourcePicture(std::string_view path) {
    static std::map<std::string, std::unique_ptr<engine::TextureImage>, std::less<>> pictures;
    const std::string query(path);
    const auto file = engine::Resources::Resolve(query);
    const std::string key = file ? file->string() : query;
    if (auto it = pictures.find(key); it != pictures.end()) return it->second.get();
    std::unique_ptr<engine::TextureImage> picture;
    if (!file)
        engine::Log::Warning("No picture " + query);
    else if (auto image = engine::LoadImageFile(*file))
        picture = std::make_unique<engine::TextureImage>(std::move(*image));
    return pictures.emplace(key, std::move(picture)).first->second.get();
}

}  // namespace Kiln
