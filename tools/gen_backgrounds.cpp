// Paints one background picture per factory type (BG_A ... BG_F, the names the factory templates
// give their camera) as PNG files:
//   gen_backgrounds OUTPUT_FOLDER      (the committed copy lives in assets/textures)
// A pale vertical gradient in the type's hue with a few soft light discs, so each world reads as
// its own place while the board stays the brightest thing on screen. Everything is computed from
// fixed numbers, so a run rewrites the committed files byte for byte.

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 216;
constexpr int kHeight = 384;

struct Rgb {
    double r, g, b;
};

struct Look {
    char letter;
    Rgb top;     // sky
    Rgb bottom;  // floor haze
};

// Hues follow the board backdrops of each type (coral, teal, amber, lavender, mint, blue).
constexpr std::array<Look, 6> kLooks = {{
    {'A', {0.98, 0.72, 0.66}, {1.00, 0.95, 0.90}},
    {'B', {0.55, 0.84, 0.80}, {0.93, 0.98, 0.96}},
    {'C', {0.99, 0.80, 0.50}, {1.00, 0.96, 0.86}},
    {'D', {0.74, 0.70, 0.96}, {0.95, 0.94, 1.00}},
    {'E', {0.62, 0.88, 0.66}, {0.94, 0.99, 0.93}},
    {'F', {0.52, 0.74, 0.98}, {0.93, 0.96, 1.00}},
}};

/// Soft discs: centre (fractions of the picture), radius (fraction of the width), strength.
struct Disc {
    double x, y, radius, strength;
};
constexpr std::array<Disc, 5> kDiscs = {{
    {0.18, 0.16, 0.30, 0.35},
    {0.86, 0.30, 0.22, 0.30},
    {0.30, 0.62, 0.18, 0.22},
    {0.78, 0.78, 0.34, 0.28},
    {0.55, 0.08, 0.14, 0.25},
}};

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

/// Light added at pixel (x, y) by the discs, 0 ... 1.
double DiscLight(int x, int y) {
    double light = 0.0;
    for (const Disc& d : kDiscs) {
        const double dx = (x + 0.5) / kWidth - d.x;
        const double dy = ((y + 0.5) - d.y * kHeight) / kWidth;
        const double dist = std::sqrt(dx * dx + dy * dy) / d.radius;
        light += d.strength * (1.0 - Smooth(dist));
    }
    return std::min(light, 1.0);
}

std::vector<std::uint8_t> Paint(const Look& look) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        const double t = Smooth(static_cast<double>(y) / (kHeight - 1));
        const Rgb base{look.top.r + (look.bottom.r - look.top.r) * t,
                       look.top.g + (look.bottom.g - look.top.g) * t,
                       look.top.b + (look.bottom.b - look.top.b) * t};
        for (int x = 0; x < kWidth; ++x) {
            const double light = DiscLight(x, y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            p[0] = Byte(base.r + (1.0 - base.r) * light);
            p[1] = Byte(base.g + (1.0 - base.g) * light);
            p[2] = Byte(base.b + (1.0 - base.b) * light);
            p[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_backgrounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "textures";
    std::filesystem::create_directories(dir);
    for (const Look& look : kLooks) {
        const std::vector<std::uint8_t> rgba = Paint(look);
        const std::string file = (dir / (std::string("BG_") + look.letter + ".png")).string();
        if (!stbi_write_png(file.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
