#include "world/BackGroundPictures.h"

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "world/WorldRes.h"

namespace Kiln {

// Keyed by the file found, so another assets folder (tests) finds its own pictures. A missing
// picture is remembered too, so it is reported once.
const engine::TextureImage* BackGroundPicture(std::string_view name) {
    static std::map<std::string, std::unique_ptr<engine::TextureImage>, std::less<>> pictures;
    const std::string& query = WorldResPath("textures", name);
    const auto file = engine::Resources::Resolve(query);
    const std::string key = file ? file->string() : query;
    if (auto it = pictures.find(key); it != pictures.end()) return it->second.get();
    std::unique_ptr<engine::TextureImage> picture;
    if (!file)
        engine::Log::Warning("BackGround: no picture " + query + "; the gradient stays");
    else if (auto image = engine::LoadImageFile(*file))
        picture = std::make_unique<engine::TextureImage>(std::move(*image));
    return pictures.emplace(key, std::move(picture)).first->second.get();
}

}  // namespace Kiln
