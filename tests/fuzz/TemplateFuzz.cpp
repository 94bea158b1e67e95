// The template JSON reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::ParseTemplate(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz", error);
    return 0;
}
