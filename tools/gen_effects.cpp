// Writes the effect templates: the character models of the 3D earnings text ("Num"), the 3D text
// itself, and the particle bursts of the jump boards ("FX"). Usage: gen_effects <templates dir>.
#include <json/json.h>

#include "TemplateJson.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kiln_tools::Vec;

// A character cell, in model units; the 3D text scales its models by 9 and spaces them 1 (dot),
// 2.75 ("1") or 3 (the rest) apart, so a cell is a little narrower than 3 / 9.
constexpr double kCellW = 0.3;
constexpr double kCellH = 0.6;
constexpr double kStroke = 0.06;
constexpr double kDepth = 0.05;
constexpr double kRim = 0.025;  // the dark rim round each stroke keeps it readable on pale walls
constexpr const char* kGold = "#FFC933";
constexpr const char* kRimColor = "#6B3D00";

struct Seg {
    double u, v;      // centre, u to the reader's right, v up
    double len;       // along the stroke
    double angleDeg;  // 0 lies along u, 90 along v
};

// Strokes of a segmented display: a top, d bottom, g middle (gl/gr its halves), f/e left and b/c
// right uprights, j/m centre uprights, k/l/n/o diagonals from the centre to the corners, p a short
// upright through the middle (the plus sign), s the decimal point.
const std::map<char, Seg>& Segments() {
    static const std::map<char, Seg> segs = [] {
        const double w = kCellW / 2, h = kCellH / 2, t = kStroke;
        const double du = w - t, dv = h - t;
        const double diag = std::hypot(du, dv);
        const double diagDeg = std::atan2(dv, du) * 180.0 / std::numbers::pi;
        std::map<char, Seg> m;
        m['a'] = {0, h - t / 2, kCellW, 0};
        m['d'] = {0, -h + t / 2, kCellW, 0};
        m['g'] = {0, 0, kCellW, 0};
        m['h'] = {-w / 2, 0, w, 0};  // left half of the middle
        m['i'] = {w / 2, 0, w, 0};   // right half
        m['f'] = {-w + t / 2, h / 2, h, 90};
        m['e'] = {-w + t / 2, -h / 2, h, 90};
        m['b'] = {w - t / 2, h / 2, h, 90};
        m['c'] = {w - t / 2, -h / 2, h, 90};
        m['j'] = {0, h / 2, h, 90};
        m['m'] = {0, -h / 2, h, 90};
        m['k'] = {-du / 2, dv / 2, diag, 180 - diagDeg};
        m['l'] = {du / 2, dv / 2, diag, diagDeg};
        m['n'] = {-du / 2, -dv / 2, diag, diagDeg};
        m['o'] = {du / 2, -dv / 2, diag, 180 - diagDeg};
        m['p'] = {0, 0, kCellW * 0.8, 90};
        m['q'] = {0, 0, kCellW * 0.8, 0};
        m['s'] = {0, -h + t, t * 1.8, 0};
        return m;
    }();
    return segs;
}

struct Glyph {
    std::string name;  // the pool name the 3D text asks for
    std::string strokes;
};

// Digits, the sign, the decimal point and the letters of the short number suffixes ("K" ... "T",
// then "aa" ... "zz" drawn with capital shapes).
std::vector<Glyph> Glyphs() {
    std::vector<Glyph> glyphs = {
        {"0", "abcdef"},   {"1", "jm"},      {"2", "abhide"},  {"3", "abicd"},
        {"4", "fhibc"},    {"5", "afhicd"},  {"6", "afhiecd"}, {"7", "abc"},
        {"8", "abcdefhi"}, {"9", "abfhicd"}, {"+", "pq"},      {"dot", "s"},
        {"K", "fehlo"},    {"M", "feklbc"},  {"B", "abcdjmi"}, {"T", "ajm"},
    };
    const char* const letters[26] = {"abcefhi", "abcdjmi", "adef",    "abcdjm",  "adefh",  "aefh",   "acdefi",
                                     "bcefhi",  "adjm",    "bcde",    "fehlo",   "def",    "bcefkl", "bcefko",
                                     "abcdef",  "abefhi",  "abcdefo", "abefhio", "afhicd", "ajm",    "bcdef",
                                     "efnl",    "bcefno",  "klno",    "klm",     "adln"};
    for (int i = 0; i < 26; ++i)
        glyphs.push_back({std::string("small_") + static_cast<char>('a' + i), letters[i]});
    return glyphs;
}

Json::Value BoxVisual(const char* color, double sx, double sy, double sz) {
    Json::Value c;
    c["type"] = "MeshRenderer";
    c["mesh"] = "Box";
    c["color"] = color;
    c["size"] = Vec(sx, sy, sz);
    return c;
}

// The text turns its models half a turn about up, so a model is drawn mirrored in x with its
// front towards +z: a stroke meant at u sits at x = -u, its angle mirrored too.
Json::Value Stroke(const std::string& name, const Seg& s, double z, double grow, const char* color) {
    Json::Value n;
    n["name"] = name;
    n["transform"]["position"] = Vec(s.u == 0 ? 0.0 : -s.u, s.v, z);
    if (s.angleDeg != 0) n["transform"]["euler"] = Vec(0, 0, -s.angleDeg);
    n["components"].append(BoxVisual(color, s.len + grow, kStroke + grow, kDepth));
    return n;
}

Json::Value GlyphTemplate(const Glyph& glyph) {
    Json::Value root;
    root["name"] = glyph.name;
    for (char id : glyph.strokes) {
        const Seg& s = Segments().at(id);
        const std::string name(1, id);
        root["children"].append(Stroke(name, s, kDepth / 2, 0, kGold));
        root["children"].append(Stroke(name + "_rim", s, -kDepth / 2, 2 * kRim, kRimColor));
    }
    return root;
}

Json::Value EarnText3DTemplate() {
    Json::Value root;
    root["name"] = "CoinFly3DTxt";
    Json::Value module;
    module["type"] = "Txt3DModule";
    root["components"].append(module);
    return root;
}

struct Burst {
    const char* name;
    int count;
    double speed, lifetime, gravity;
    const char *startColor, *endColor;
    double startSize, endSize;
};

Json::Value BurstNode(const Burst& b) {
    Json::Value n;
    n["name"] = b.name;
    Json::Value c;
    c["type"] = "ParticleBurst";
    c["count"] = b.count;
    c["speed"] = b.speed;
    c["lifetime"] = b.lifetime;
    if (b.gravity != 0) c["gravity"] = b.gravity;
    c["startColor"] = b.startColor;
    c["endColor"] = b.endColor;
    c["startSize"] = b.startSize;
    c["endSize"] = b.endSize;
    n["components"].append(c);
    return n;
}

// Spawned and returned by the jump board that shows them, so they carry no self-return timer.
Json::Value EffectTemplate(const std::string& name, const std::vector<Burst>& bursts) {
    Json::Value root;
    root["name"] = name;
    for (const Burst& b : bursts)
        root["children"].append(BurstNode(b));
    return root;
}

Json::Value PinActivateTemplate() {
    return EffectTemplate("FX_PinActivate",
                          {{"Flash", 24, 3.5, 0.45, 0, "#FFC21A", "#FF8A0000", 0.55, 0.1},
                           {"Sparks", 16, 3.0, 0.9, 5, "#FF8C1A", "#E0400000", 0.25, 0.05}});
}

Json::Value PinBornTemplate() {
    return EffectTemplate("FX_PinBorn", {{"Puff", 12, 1.2, 0.6, 0, "#9FB3D1D0", "#9FB3D100", 0.5, 1.0}});
}

bool Write(const fs::path& dir, const std::string& folder, const Json::Value& tree) {
    return kiln_tools::WriteTemplate(dir, folder, tree, "tools/gen_effects.cpp");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_effects <templates dir>\n";
        return 2;
    }
    const fs::path dir = argv[1];
    bool ok = true;
    for (const Glyph& glyph : Glyphs())
        ok = Write(dir, "Num", GlyphTemplate(glyph)) && ok;
    ok = Write(dir, "Particle", EarnText3DTemplate()) && ok;
    ok = Write(dir, "FX", PinActivateTemplate()) && ok;
    ok = Write(dir, "FX", PinBornTemplate()) && ok;
    if (!ok) std::cerr << "gen_effects: could not write every template under " << dir << "\n";
    return ok ? 0 : 1;
}
