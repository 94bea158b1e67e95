// Paints the pictures of the tips (gift, guide and news rows name them) as PNG files:
//   gen_tip_pictures OUTPUT_FOLDER      (the committed copy lives in assets/RefTextures)
// Icons are flat shapes on a round badge; news pictures are small scenes of the kiln yard. Every
// shape is a signed distance with a one-pixel soft edge, from fixed numbers only, so a run
// rewrites the committed files byte for byte.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Channels run from 0 to 1 and the colour is not premultiplied by alpha, so r, g and b keep their
// full value in a half-covered pixel.
struct Rgba {
    double r, g, b, a;
};

/// Signed distance in pixels from (x, y) to a shape: negative inside.
using Shape = std::function<double(double x, double y)>;

// A picture held as rows of floating-point pixels, top row first, and rounded to bytes in Write.
// Shapes are painted in call order, so a later Fill covers an earlier one.
class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

    /// Draws `colour` over the picture where `shape` covers it.
    void Fill(const Shape& shape, Rgba colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The distance is taken at the pixel's centre: -0.5 or less gives full cover, 0
                // gives half, 0.5 or more gives none. The colour's alpha then scales it, so a
                // fully covered pixel of the badge's ring gets 0.45.
                const double cover = std::clamp(0.5 - shape(x + 0.5, y + 0.5), 0.0, 1.0) * colour.a;
                if (cover > 0.0) Over(px[static_cast<std::size_t>(y) * width + x], colour, cover);
            }
    }
    /// A vertical gradient over the whole picture.
    void Gradient(Rgba top, Rgba bottom) {
        // Replaces pixels instead of blending, so it has to come before the first Fill of a scene.
        // Dividing by height - 1 makes the last row exactly the bottom colour (row 149 of 150
        // gives t = 1), which needs a height of at least 2.
        for (int y = 0; y < height; ++y) {
            const double t = static_cast<double>(y) / (height - 1);
            const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                         top.b + (bottom.b - top.b) * t, 1.0};
            for (int x = 0; x < width; ++x)
                px[static_cast<std::size_t>(y) * width + x] = c;
        }
    }
    bool Write(const std::filesystem::path& file) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(px.size() * 4);
        // Bytes go out as r, g, b, a to match the 4 channels and the row stride of width * 4
        // passed below. Clamping comes before the cast, which would otherwise wrap.
        for (const Rgba& p : px)
            for (double v : {p.r, p.g, p.b, p.a})
                bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)));
        return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
    }

    // These also set the row stride of px, so they must keep their constructed values.
    int width, height;

private:
    static void Over(Rgba& dst, Rgba src, double cover) {
        // Source-over blending for colours that are not premultiplied. White at cover 0.45 over an
        // opaque red channel of 0.95 gives a = 1 and 0.45 + 0.95 * 0.55 = 0.97. Over an empty
        // pixel the division by a restores the source colour, so soft outer edges do not darken.
        const double a = cover + dst.a * (1.0 - cover);
        if (a <= 0.0) return;
        dst.r = (src.r * cover + dst.r * dst.a * (1.0 - cover)) / a;
        dst.g = (src.g * cover + dst.g * dst.a * (1.0 - cover)) / a;
        dst.b = (src.b * cover + dst.b * dst.a * (1.0 - cover)) / a;
        dst.a = a;
    }
    std::vector<Rgba> px;
};

Shape Disc(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}
// `half` is half the band's width: radius 41 with 1.5 covers 39.5 to 42.5.
Shape Ring(double cx, double cy, double r, double half) {
    return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) - half; };
}
Shape Box(double cx, double cy, double hw, double hh, double round) {
    return [=](double x, double y) {
        // hw and hh are half extents with the rounding included: the box is shrunk by `round` and
        // the distance reduced by it again. For Box(48, 48, 4, 12, 2) the point (54, 48) gives qx
        // = 4, qy = -10 and a distance of 2, matching the edge at x = 52. `round` must not exceed
        // the smaller half extent.
        const double qx = std::abs(x - cx) - hw + round, qy = std::abs(y - cy) - hh + round;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - round;
    };
}
Shape Rhombus(double cx, double cy, double hw, double hh) {
    return [=](double x, double y) {
        // An approximate distance. The factor 0.7 keeps its slope between 0.7 and 0.99 per pixel
        // for any proportions, so the edge stays about one pixel soft.
        return (std::abs(x - cx) / hw + std::abs(y - cy) / hh - 1.0) * std::min(hw, hh) * 0.7;
    };
}
Shape Star(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        const double kPi = 3.14159265358979;
        // Zero points up and angles grow clockwise, which puts a tip at the top.
        const double angle = std::atan2(x - cx, cy - y);
        const double sector = 2.0 * kPi / 5.0;
        // Adding 10 pi, exactly 25 sectors, keeps fmod's argument positive without shifting the
        // tips. t is 1 at a tip and 0 midway between two; squaring it narrows the arms: with radii
        // 30 and 13, t = 0.5 gives 17.25 instead of 21.5.
        const double t = std::abs(std::fmod(angle + 10.0 * kPi, sector) / sector - 0.5) * 2.0;
        return std::hypot(x - cx, y - cy) - (inner + (outer - inner) * t * t);
    };
}
/// What of `shape` lies inside the angular slices [k/n, (k+0.5)/n) of a turn around (cx, cy).
Shape Slices(Shape shape, double cx, double cy, int n) {
    return [=](double x, double y) {
        // The added turn keeps the value positive for fmod, as atan2 returns negative angles for
        // half the circle.
        const double turn = std::atan2(y - cy, x - cx) / (2.0 * 3.14159265358979) + 1.0;
        const double f = std::fmod(turn * n, 1.0);
        // A distance of 1.0 means no cover in Fill, so the straight sides of a slice are hard and
        // the soft edge comes from `shape` alone.
        return f < 0.5 ? shape(x, y) : 1.0;
    };
}

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kGold{1.0, 0.80, 0.22, 1};
constexpr Rgba kDeepGold{0.86, 0.58, 0.10, 1};

/// A round badge in `hue` the icon's symbol sits on.
Canvas Badge(Rgba hue) {
    Canvas c(96, 96);
    c.Fill(Disc(48, 48, 45), hue);
    c.Fill(Ring(48, 48, 41, 1.5), Rgba{1, 1, 1, 0.45});
    return c;
}

Canvas CashIcon() {
    Canvas c = Badge({1.0, 0.62, 0.30, 1});
    c.Fill(Disc(48, 48, 28), kGold);
    c.Fill(Ring(48, 48, 22, 2.5), kDeepGold);
    c.Fill(Box(48, 48, 4, 12, 2), kDeepGold);
    return c;
}
Canvas GoldIcon() {
    Canvas c = Badge({0.95, 0.45, 0.35, 1});
    c.Fill(Box(48, 56, 26, 16, 5), Rgba{0.62, 0.36, 0.18, 1});
    c.Fill(Box(48, 36, 26, 10, 8), Rgba{0.74, 0.45, 0.22, 1});
    // The band spans y 43 to 49 and is filled after the lid to hide its lower edge at 46.
    c.Fill(Box(48, 46, 28, 3, 1), kGold);
    c.Fill(Box(48, 50, 5, 7, 2), kGold);
    return c;
}
Canvas MissionIcon() {
    Canvas c = Badge({0.30, 0.56, 0.95, 1});
    c.Fill(Box(48, 50, 22, 28, 4), kWhite);
    c.Fill(Box(48, 24, 10, 5, 2), Rgba{0.18, 0.36, 0.70, 1});
    // Lines and dots share the rows y = 40, 52 and 64, so both loops must change together.
    for (int i = 0; i < 3; ++i)
        c.Fill(Box(52, 40.0 + 12 * i, 12, 2, 1), Rgba{0.30, 0.56, 0.95, 1});
    for (int i = 0; i < 3; ++i)
        c.Fill(Disc(35, 40.0 + 12 * i, 3), Rgba{0.35, 0.78, 0.45, 1});
    return c;
}
Canvas AchievementIcon() {
    Canvas c = Badge({0.62, 0.42, 0.92, 1});
    c.Fill(Star(48, 50, 30, 13), kGold);
    c.Fill(Star(48, 50, 18, 8), Rgba{1.0, 0.92, 0.55, 1});
    return c;
}
Canvas ShopIcon() {
    Canvas c = Badge({0.20, 0.72, 0.70, 1});
    c.Fill(Rhombus(48, 50, 26, 30), Rgba{0.55, 0.90, 1.0, 1});
    c.Fill(Rhombus(48, 42, 14, 12), Rgba{0.85, 0.98, 1.0, 1});
    return c;
}
Canvas SpinIcon() {
    Canvas c = Badge({0.95, 0.40, 0.55, 1});
    c.Fill(Disc(48, 50, 30), kWhite);
    // Same disc as the white one beneath, so 8 orange slices alternate with 8 white gaps of 22.5
    // degrees each.
    c.Fill(Slices(Disc(48, 50, 30), 48, 50, 8), Rgba{1.0, 0.72, 0.25, 1});
    c.Fill(Disc(48, 50, 6), Rgba{0.55, 0.20, 0.30, 1});
    c.Fill(Rhombus(48, 16, 6, 9), Rgba{0.55, 0.20, 0.30, 1});
    return c;
}

/// The kiln: a dome with a door and a chimney, standing on the yard.
void Kiln(Canvas& c, double cx, Rgba body, Rgba glow) {
    // Two pixels below the top of the grass from Yard, so no sky shows under the kiln. Yard has to
    // be drawn first or it would cover the kiln's base.
    const double ground = c.height - 28.0;
    c.Fill(Box(cx + 26, ground - 58, 7, 22, 2), Rgba{0.55, 0.36, 0.30, 1});
    // The larger of two distances is the intersection: the disc is cut off below ground level. The
    // chimney is already drawn, so the dome overlaps its foot.
    c.Fill([=](double x, double y) { return std::max(Disc(cx, ground, 48)(x, y), y - ground); }, body);
    c.Fill([=](double x, double y) { return std::max(Disc(cx, ground - 4, 18)(x, y), y - ground); }, glow);
}
void Yard(Canvas& c, Rgba grass) {
    // The box runs 2 pixels past the sides and the bottom, leaving just its top edge, at height -
    // 30, in the picture.
    c.Fill(Box(c.width / 2.0, c.height - 14.0, c.width / 2.0 + 2, 16, 0), grass);
}

Canvas NewsOpening() {
    Canvas c(240, 150);
    c.Gradient({0.60, 0.82, 1.0, 1}, {0.96, 0.97, 1.0, 1});
    c.Fill(Disc(200, 32, 16), Rgba{1.0, 0.90, 0.45, 1});
    // Smoke puffs that grow as they rise to the right. The first is centred on the chimney, at the
    // kiln's x of 120 plus 26, so moving the kiln means moving these.
    for (int i = 0; i < 3; ++i)
        c.Fill(Disc(146.0 + 8 * i, 30.0 - 8 * i, 7.0 + 2 * i), Rgba{1, 1, 1, 0.85});
    Yard(c, {0.55, 0.82, 0.45, 1});
    Kiln(c, 120, {0.86, 0.48, 0.34, 1}, {1.0, 0.74, 0.30, 1});
    return c;
}
Canvas NewsBalls() {
    Canvas c(240, 150);
    c.Gradient({1.0, 0.86, 0.72, 1}, {1.0, 0.97, 0.92, 1});
    Yard(c, {0.62, 0.80, 0.50, 1});
    Kiln(c, 78, {0.80, 0.46, 0.36, 1}, {1.0, 0.70, 0.32, 1});
    const Rgba colours[] = {{0.95, 0.35, 0.35, 1},
                            {0.30, 0.60, 0.95, 1},
                            {0.98, 0.78, 0.20, 1},
                            {0.40, 0.78, 0.45, 1},
                            {0.70, 0.45, 0.90, 1}};
    // The balls zigzag upwards: their y values are 112, 92, 100, 80 and 88. The loop count must
    // match the colour list.
    for (int i = 0; i < 5; ++i)
        c.Fill(Disc(150.0 + 18 * i, 112.0 - 14 * (i % 2) - 6 * i, 9), colours[i]);
    return c;
}
Canvas NewsNight() {
    Canvas c(240, 150);
    c.Gradient({0.10, 0.14, 0.34, 1}, {0.30, 0.30, 0.55, 1});
    const double stars[][2] = {{30, 20}, {70, 40}, {110, 16}, {170, 30}, {210, 52}, {50, 64}, {150, 60}};
    for (const auto& s : stars)
        c.Fill(Star(s[0], s[1], 4, 1.6), Rgba{1.0, 0.95, 0.70, 1});
    c.Fill(Disc(196, 28, 13), Rgba{0.98, 0.95, 0.82, 1});
    Yard(c, {0.20, 0.34, 0.30, 1});
    Kiln(c, 110, {0.52, 0.32, 0.30, 1}, {1.0, 0.62, 0.20, 1});
    // Filled last at a low alpha so the glow tints the kiln, the grass and the sky around them.
    c.Fill(Disc(110, 118, 40), Rgba{1.0, 0.65, 0.25, 0.18});
    return c;
}

struct Picture {
    const char* name;
    Canvas (*paint)();
};
// The name becomes the PNG's file name, so renaming an entry also means changing the rows that
// name the picture.
const Picture kPictures[] = {
    {"TipGift_Cash", CashIcon},        {"TipGift_Gold", GoldIcon},
    {"TipGuide_Mission", MissionIcon}, {"TipGuide_Achievement", AchievementIcon},
    {"TipGuide_Shop", ShopIcon},       {"TipGuide_Spin", SpinIcon},
    {"TipNews_Opening", NewsOpening},  {"TipNews_Balls", NewsBalls},
    {"TipNews_Night", NewsNight},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_tip_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // The argument is the parent folder: passing `assets` writes to assets/RefTextures.
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "RefTextures";
    std::filesystem::create_directories(dir);
    for (const Picture& picture : kPictures) {
        const std::filesystem::path file = dir / (std::string(picture.name) + ".png");
        // The first failed write ends the run with code 1, and the pictures written before it stay
        // on disk.
        if (!picture.paint().Write(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s\n", file.string().c_str());
    }
    return 0;
}
