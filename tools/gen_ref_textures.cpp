// Paints the research pictures the tables and windows name under RefTextures/ as PNG files:
//   gen_ref_textures OUTPUT_FOLDER      (the committed copy lives in assets/RefTextures)
// One icon per research item of the upgrade table (a coloured disc with a white sign) and one
// picture per floor-reset stage (a badge in the stage's hue with a pip per stage). Flat shapes
// drawn from distance functions with a one-pixel soft edge, all from fixed numbers, so a run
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
constexpr int kStages = 8;
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kWhite{1.0, 1.0, 1.0};

/// Signed distance from a point (pixels, origin top-left) to a shape; negative inside.
using Shape = std::function<double(double x, double y)>;

Shape Disc(double cx, double cy, double radius) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ring(double cx, double cy, double radius, double width) {
    return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - width / 2; };
}

/// A stroke from (ax, ay) to (bx, by) with round ends.
Shape Stroke(double ax, double ay, double bx, double by, double width) {
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2;
    };
}

/// A five-pointed star around (cx, cy), as the union of its five arms.
Shape Star(double cx, double cy, double radius) {
    return [=](double x, double y) {
        double d = 1e9;
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            d = std::min(
                d, Stroke(cx, cy, cx + radius * std::cos(a), cy + radius * std::sin(a), radius * 0.42)(x, y));
        }
        return d;
    };
}

class Canvas {
public:
    Canvas() : mRgba(static_cast<std::size_t>(kSize) * kSize * 4, 0) {}

    void Fill(const Shape& shape, Rgb colour) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const double cover = std::clamp(0.5 - shape(x + 0.5, y + 0.5), 0.0, 1.0);
                if (cover > 0.0) Blend(x, y, colour, cover);
            }
    }
    bool Write(const std::string& file) const {
        return stbi_write_png(file.c_str(), kSize, kSize, 4, mRgba.data(), kSize * 4) != 0;
    }

private:
    static std::uint8_t Byte(double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    }
    void Blend(int x, int y, Rgb c, double a) {
        std::uint8_t* p = &mRgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
        const double below = p[3] / 255.0;
        const double out = a + below * (1.0 - a);
        const auto mix = [&](std::uint8_t old, double value) {
            return Byte((value * a + old / 255.0 * below * (1.0 - a)) / out);
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = Byte(out);
    }
    std::vector<std::uint8_t> mRgba;
};

constexpr double kMid = kSize / 2.0;

void DownArrow(Canvas& c, double cx, double cy, double size) {
    c.Fill(Stroke(cx, cy - size, cx, cy + size * 0.8, size * 0.34), kWhite);
    c.Fill(Stroke(cx, cy + size, cx - size * 0.7, cy + size * 0.25, size * 0.34), kWhite);
    c.Fill(Stroke(cx, cy + size, cx + size * 0.7, cy + size * 0.25, size * 0.34), kWhite);
}

void Coin(Canvas& c, double cx, double cy, double radius) {
    c.Fill(Disc(cx, cy, radius), {0.99, 0.80, 0.25});
    c.Fill(Ring(cx, cy, radius * 0.72, radius * 0.14), {0.85, 0.56, 0.10});
}

struct Icon {
    const char* name;
    Rgb back;
    void (*sign)(Canvas&);
};

const std::array<Icon, 5> kIcons = {{
    {"Upgrade_Research", {0.24, 0.61, 0.91}, [](Canvas& c) { DownArrow(c, kMid, kMid, 22); }},
    {"Upgrade_Gold", {0.96, 0.62, 0.20}, [](Canvas& c) { Coin(c, kMid, kMid, 27); }},
    {"Upgrade_LongBoost",
     {0.24, 0.73, 0.36},
     [](Canvas& c) {
         c.Fill(Ring(kMid, kMid, 25, 7), kWhite);
         c.Fill(Stroke(kMid, kMid, kMid, kMid - 17, 6), kWhite);
         c.Fill(Stroke(kMid, kMid, kMid + 12, kMid + 6, 6), kWhite);
     }},
    {"Upgrade_MasterResearch",
     {0.56, 0.36, 0.85},
     [](Canvas& c) {
         DownArrow(c, kMid - 8, kMid + 4, 18);
         c.Fill(Star(kMid + 18, kMid - 18, 13), {1.0, 0.84, 0.30});
     }},
    {"Upgrade_GoldRush",
     {0.91, 0.30, 0.24},
     [](Canvas& c) {
         Coin(c, kMid - 12, kMid + 10, 17);
         Coin(c, kMid + 12, kMid + 10, 17);
         Coin(c, kMid, kMid - 12, 17);
     }},
}};

/// A stage's hue walks round the colour wheel from teal, one step per stage.
Rgb StageHue(int stage) {
    const double h = std::fmod(0.48 + stage * 0.13, 1.0) * 6.0;
    const double f = h - std::floor(h);
    const double v = 0.88, s = 0.62, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(h)) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void PaintStage(Canvas& c, int stage) {
    const Rgb hue = StageHue(stage);
    c.Fill(Disc(kMid, kMid, 44), hue);
    c.Fill(Ring(kMid, kMid, 38, 4), kWhite);
    c.Fill(Star(kMid, kMid - 4, 20), kWhite);
    // One pip per stage reached, along the bottom of the badge.
    const int pips = stage + 1;
    const double spacing = 9.0;
    for (int i = 0; i < pips; ++i) {
        const double x = kMid + (i - (pips - 1) / 2.0) * spacing;
        c.Fill(Disc(x, kMid + 27, 3.4), kWhite);
    }
}

bool WriteOne(const std::filesystem::path& dir, const std::string& name,
              const std::function<void(Canvas&)>& paint) {
    Canvas canvas;
    paint(canvas);
    const std::string file = (dir / (name + ".png")).string();
    if (!canvas.Write(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("%s\n", file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_ref_textures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "RefTextures";
    std::filesystem::create_directories(dir);
    for (const Icon& icon : kIcons) {
        const bool written = WriteOne(dir, icon.name, [&icon](Canvas& c) {
            c.Fill(Disc(kMid, kMid, 46), icon.back);
            icon.sign(c);
        });
        if (!written) return 1;
    }
    for (int stage = 0; stage < kStages; ++stage)
        if (!WriteOne(dir, "ResetFloor_Stage_" + std::to_string(stage),
                      [stage](Canvas& c) { PaintStage(c, stage); }))
            return 1;
    return 0;
}
