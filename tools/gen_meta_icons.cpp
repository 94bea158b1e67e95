// Paints the side-panel icons of the mission and achievement buttons as PNG files:
//   gen_meta_icons OUTPUT_FOLDER      (the committed copy lives in assets/RefTextures)
// A round badge in the button's colour with a flat white symbol (a checklist, a star), drawn with
// 4 x 4 samples per pixel for smooth edges. Everything is computed from fixed numbers, so a run
// rewrites the committed files byte for byte.

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 96;
constexpr int kSamples = 4;
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

/// Coordinates run -1 ... 1 across the picture, y down.
using Shape = std::function<bool(double x, double y)>;

bool Disc(double x, double y, double radius) {
    return x * x + y * y <= radius * radius;
}

bool Box(double x, double y, double x0, double y0, double x1, double y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

/// Distance from (x, y) to the segment a-b, for strokes.
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay;
    const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

bool Tick(double x, double y, double cx, double cy) {
    constexpr double w = 0.045;
    return SegmentDistance(x, y, cx - 0.08, cy, cx - 0.02, cy + 0.07) < w ||
           SegmentDistance(x, y, cx - 0.02, cy + 0.07, cx + 0.10, cy - 0.08) < w;
}

/// A sheet with three ticked lines.
bool Checklist(double x, double y) {
    for (double cy : {-0.30, 0.0, 0.30}) {
        if (Tick(x, y, -0.30, cy)) return true;
        if (Box(x, y, -0.10, cy - 0.05, 0.42, cy + 0.05)) return true;
    }
    return false;
}

/// A five-pointed star, point up: ten corners alternating between two radii, tested by ray crossing.
bool Star(double x, double y) {
    constexpr double outer = 0.62, inner = 0.26;
    std::array<double, 20> corners{};
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = kPi * i / 5.0;
        corners[2 * i] = r * std::sin(a);
        corners[2 * i + 1] = -r * std::cos(a) + 0.04;
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        const double xi = corners[2 * i], yi = corners[2 * i + 1];
        const double xj = corners[2 * j], yj = corners[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

std::vector<std::uint8_t> Paint(const Rgb& badge, const Shape& symbol) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            int inBadge = 0, inSymbol = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const double x = ((px + (s % kSamples + 0.5) / kSamples) / kSize) * 2.0 - 1.0;
                const double y = ((py + (s / kSamples + 0.5) / kSamples) / kSize) * 2.0 - 1.0;
                if (!Disc(x, y, 0.96)) continue;
                ++inBadge;
                inSymbol += symbol(x, y) ? 1 : 0;
            }
            const double cover = inBadge / double(kSamples * kSamples);
            const double white = inBadge ? inSymbol / double(inBadge) : 0.0;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * kSize + px) * 4];
            p[0] = Byte(badge.r + (1.0 - badge.r) * white);
            p[1] = Byte(badge.g + (1.0 - badge.g) * white);
            p[2] = Byte(badge.b + (1.0 - badge.b) * white);
            p[3] = Byte(cover);
        }
    }
    return rgba;
}

struct Icon {
    const char* name;
    Rgb badge;
    bool (*symbol)(double, double);
};

// Green for the missions (things to do), amber for the achievements (things won).
constexpr std::array<Icon, 2> kIcons = {{
    {"Icon_Mission", {0.24, 0.73, 0.36}, &Checklist},
    {"Icon_Achievement", {0.96, 0.62, 0.14}, &Star},
}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_meta_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "RefTextures";
    std::filesystem::create_directories(dir);
    for (const Icon& icon : kIcons) {
        const std::vector<std::uint8_t> rgba = Paint(icon.badge, icon.symbol);
        const std::string file = (dir / (std::string(icon.name) + ".png")).string();
        if (!stbi_write_png(file.c_str(), kSize, kSize, 4, rgba.data(), kSize * 4)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
