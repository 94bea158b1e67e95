// Writes the world's scene templates (factories, boards, balls, show models, the flat text) from
// the compact board description below. Usage: gen_boards <templates dir>.
#include <json/json.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kTypes = 6;
constexpr int kLevels = 8;
constexpr int kBoardsPerRow = 5;
constexpr double kBallRadius = 0.5;
constexpr double kPlankHalf = 0.15;
constexpr double kRowHeight = 5.0;
constexpr double kStepDrop = 0.6;
constexpr double kHopApex = 0.8;
constexpr double kHopAlong = 0.86;
constexpr double kRowApex = 0.5;
constexpr double kRowAlong = 0.29;
constexpr double kQueueSpacing = 1.25;
constexpr int kQueueSlots = 4;
constexpr double kShaftX = 8.0;
constexpr double kWallZ = 4.0;

struct P {
    double x = 0, y = 0;
};

char TypeLetter(int type) {
    return static_cast<char>('A' + type);
}
bool IsF(int type) {
    return type == 5;
}
bool NeedsPhysics(int type, int level) {
    return IsF(type) || (type <= 2 && level >= 7);
}

Json::Value Vec(double x, double y, double z) {
    Json::Value v(Json::arrayValue);
    v.append(x);
    v.append(y);
    v.append(z);
    return v;
}

// Bright, flat colours: one per factory type for its boards, one per level for its balls.
const char* const kTypeColors[kTypes] = {"#FF7A5C", "#2EC4B6", "#FFB627", "#8E7DFF", "#7BD389", "#4DA8FF"};
const char* const kLevelColors[kLevels] = {"#FF4D4D", "#FF9F1C", "#FFE14D", "#5BD75B",
                                           "#33D6E6", "#3D7BFF", "#B05CFF", "#FF5CB8"};
const char* const kBackdropColors[kTypes] = {"#FFE6DF", "#DCF4F1", "#FFF1D1",
                                             "#E7E3FF", "#E3F6E7", "#DDEEFF"};
// Floors in a deeper tone of the type's backdrop, so the board stands in a room of its own hue.
const char* const kFloorColors[kTypes] = {"#F2C9BD", "#B9E2DC", "#F3DDAA",
                                          "#CEC8F0", "#C2E5CA", "#BCD7F2"};
constexpr const char* kGlassColor = "#A8D8FF73";
constexpr const char* kWallColor = "#D9D4CC";
// Edge cut of the boards' and pegs' boxes, world units: enough to catch the light seen head on.
constexpr double kBevel = 0.08;

// What the object looks like; `size` is baked into the mesh so colliders keep their scale.
Json::Value Visual(const char* mesh, const char* color, const Json::Value& size = {}) {
    Json::Value c;
    c["type"] = "MeshRenderer";
    c["mesh"] = mesh;
    c["color"] = color;
    if (!size.isNull()) c["size"] = size;
    return c;
}

// A solid that leaves a soft shadow on the wall behind it; a bevel cuts its edges.
Json::Value Solid(const char* color, const Json::Value& size, double bevel = 0) {
    Json::Value c = Visual(bevel > 0 ? "BevelBox" : "Box", color, size);
    if (bevel > 0) c["bevel"] = bevel;
    c["castShadow"] = true;
    return c;
}

// Softly shaded over its whole box (the back wall, the floor); the wall also takes the shadows.
Json::Value Room(const char* color, const Json::Value& size, bool receivesShadows) {
    Json::Value c = Visual("Box", color, size);
    c["soft"] = true;
    if (receivesShadows) c["receiveShadows"] = true;
    return c;
}

Json::Value Glass(Json::Value visual) {
    visual["transparent"] = true;
    return visual;
}

Json::Value Node(const std::string& name, double x = 0, double y = 0, double z = 0) {
    Json::Value n;
    n["name"] = name;
    if (x != 0 || y != 0 || z != 0) n["transform"]["position"] = Vec(x, y, z);
    return n;
}

void AddChild(Json::Value& parent, Json::Value child) {
    parent["children"].append(std::move(child));
}

Json::Value Box(double sx, double sy, double sz, bool trigger) {
    Json::Value c;
    c["type"] = "BoxCollider";
    c["size"] = Vec(sx, sy, sz);
    if (trigger) c["isTrigger"] = true;
    return c;
}

// A solid box spanning [x0, x1] x [y0, y1], tagged when asked.
Json::Value Slab(const std::string& name, double x0, double x1, double y0, double y1,
                 const std::string& tag = {}) {
    Json::Value n = Node(name, (x0 + x1) / 2, (y0 + y1) / 2, 0);
    if (!tag.empty()) n["tag"] = tag;
    n["components"].append(Box(x1 - x0, y1 - y0, kWallZ, false));
    n["components"].append(Solid(kWallColor, Vec(x1 - x0, y1 - y0, 1.5)));
    return n;
}

double BoardX(int row, int j) {
    return row % 2 == 1 ? -4.0 + 2.0 * (j - 1) : 5.0 - 2.0 * (j - 1);
}
double PlankTop(int row, int j) {
    return kRowHeight * (row - 1) - kStepDrop * (j - 1);
}
P Contact(int row, int j) {
    return {BoardX(row, j), PlankTop(row, j) + kBallRadius};
}
double Dir(int row) {
    return row % 2 == 1 ? 1.0 : -1.0;
}
P Start(int level) {
    return {level % 2 == 1 ? -5.5 : 6.5, kRowHeight * level - 2};
}
P Born(int level) {
    return {level % 2 == 1 ? -8.0 : 3.5, kRowHeight * level + 2.5};
}
P Rise(int level) {
    return {kShaftX, kRowHeight * level - 1};
}

// S, then every contact and arc apex from the top row down, then the end of the stairs.
std::vector<P> StairsPoints(int type, int level) {
    std::vector<P> pts{Start(level)};
    for (int row = level; row >= 1; --row) {
        for (int j = 1; j <= kBoardsPerRow; ++j) {
            const P c = Contact(row, j);
            pts.push_back(c);
            if (j < kBoardsPerRow)
                pts.push_back({c.x + kHopAlong * Dir(row), c.y + kHopApex});
            else if (row > 1)
                pts.push_back({c.x + kRowAlong * Dir(row), c.y + kRowApex});
        }
    }
    const P last = Contact(1, kBoardsPerRow);
    pts.push_back({5.39, last.y + kHopApex});
    if (NeedsPhysics(type, level))
        pts.push_back({5.5, last.y + kHopApex});
    else
        pts.push_back({kShaftX, -3.9});
    return pts;
}

std::vector<P> ReturnPoints(int level) {
    const P r = Rise(level);
    const P s = Start(level);
    if (level % 2 == 1) return {r, {2.1, kRowHeight * level + 0.5}, s};
    return {r, {7.51, kRowHeight * level - 0.7}, s};
}

Json::Value PathNode(const std::string& name, const std::vector<P>& pts, Json::Value visual = {}) {
    Json::Value n = Node(name);
    Json::Value spline;
    spline["type"] = "Spline";
    n["components"].append(spline);
    if (!visual.isNull()) n["components"].append(std::move(visual));
    for (std::size_t i = 0; i < pts.size(); ++i)
        AddChild(n, Node("P" + std::to_string(i), pts[i].x, pts[i].y, 0));
    return n;
}

Json::Value BoardNode(int type, int row, int j) {
    Json::Value n = Node("Board_" + std::to_string(row) + "_" + std::to_string(j), BoardX(row, j),
                         PlankTop(row, j) - kPlankHalf, 0);
    n["tag"] = "CheckPoint";
    Json::Value board;
    board["type"] = "JumpBoard";
    board["mMaterial"] = std::string("Mat_BoardOn_") + TypeLetter(type);
    board["mIsEnableShake"] = true;
    Json::Value box = Box(1.2, 0.5, 1.2, true);
    box["center"] = Vec(0, 0.1, 0);
    n["components"].append(box);
    n["components"].append(board);
    n["components"].append(Solid(kTypeColors[type], Vec(1.2, 2 * kPlankHalf, 1.0), kBevel));
    return n;
}

// Children listed top row first and j5 first: the board reads them last to first, so boards
// activate from the bottom row up in travel order.
Json::Value Group(int type, const std::string& name, int fromRow, int toRow) {
    Json::Value g = Node(name);
    g["children"] = Json::Value(Json::arrayValue);
    for (int row = toRow; row >= fromRow; --row)
        for (int j = kBoardsPerRow; j >= 1; --j)
            AddChild(g, BoardNode(type, row, j));
    return g;
}

Json::Value QueueNode(int level) {
    Json::Value q = Node("QueuePos");
    const P s = Start(level);
    const P b = Born(level);
    const double len = std::hypot(b.x - s.x, b.y - s.y);
    for (int i = 0; i < kQueueSlots; ++i) {
        const double k = kQueueSpacing * (i + 1) / len;
        AddChild(q, Node("Q" + std::to_string(i), s.x + k * (b.x - s.x), s.y + k * (b.y - s.y), 0));
    }
    return q;
}

void AddFinish(Json::Value& root, Json::Value& layout, int type, int level) {
    if (!NeedsPhysics(type, level)) {
        Json::Value tramp = Node("TrampolineRoot", kShaftX, -4.4 - kPlankHalf, 0);
        tramp["transform"]["euler"] = Vec(-90, 0, 0);
        Json::Value pad = Node("Trampoline");
        pad["components"].append(Solid(kTypeColors[type], Vec(1.6, 1.2, 2 * kPlankHalf), kBevel));
        AddChild(tramp, pad);
        AddChild(root, tramp);
        layout["mTrampoline"] = "@TrampolineRoot/Trampoline";
        return;
    }
    Json::Value pit = Node("Pit");
    const double groundFrom = IsF(type) ? -7.5 : 5.0;
    AddChild(pit, Slab("Ground", groundFrom, 9.0, -8.5, -7.5, "Ground"));
    AddChild(pit, Slab("WallR", 9.0, 9.5, -7.5, 2.0));
    if (IsF(type))
        AddChild(pit, Slab("WallL", -8.0, -7.5, -7.5, 2.0));
    else
        AddChild(pit, Slab("WallL", 4.8, 5.0, -7.5, -2.6));
    AddChild(root, pit);
}

// The glass pipe the balls rise through, from the trampoline to the return path.
Json::Value ShaftNode(int level) {
    const double bottom = -4.4;
    const double top = Rise(level).y;
    Json::Value n = Node("Shaft", kShaftX, (bottom + top) / 2, 0);
    n["components"].append(Glass(Visual("Cylinder", kGlassColor, Vec(1.3, (top - bottom) / 2, 1.3))));
    return n;
}

// A pale wall behind the board and a floor under it, so the board reads as one machine.
void AddBackdrop(Json::Value& root, int type, int level) {
    const double top = kRowHeight * level + 3.5;
    const double bottom = -5.5;
    Json::Value wall = Node("Backdrop", 0.5, (top + bottom) / 2, 3.0);
    wall["components"].append(Room(kBackdropColors[type], Vec(20, top - bottom, 0.4), true));
    AddChild(root, wall);
    Json::Value floor = Node("Floor", 0.5, bottom - 0.25, 0);
    floor["components"].append(Room(kFloorColors[type], Vec(20, 0.5, 6.4), false));
    AddChild(root, floor);
}

Json::Value LayoutTemplate(int type, int level) {
    const std::string name = std::string("Layout_") + TypeLetter(type) + "_" + std::to_string(level);
    Json::Value root = Node(name);
    Json::Value layout;
    layout["type"] = "Layout";
    layout["mModel"] = "@Model";
    layout["mHitVFX"] = "@HitVFX";
    layout["mCurvySpline"] = "@StairsPath";
    layout["mBornPos"] = "@BornPos";
    layout["mQueuePos"] = "@QueuePos";
    layout["mSplineStartPos"] = "@SplineStartPos";
    layout["mRisePos"] = "@RisePos";
    layout["mBoardUpgradeVfxName"] = "FX_PinActivate";
    layout["mBoardBornVfxName"] = "FX_PinBorn";
    layout["mBoardMaterial"] = "Mat_BoardOff";
    Json::Value model = Node("Model");
    AddChild(model, Group(type, "Group0", 1, level == 1 ? 1 : level - 1));
    AddChild(model, level == 1 ? Node("Group1") : Group(type, "Group1", level, level));
    AddChild(root, model);
    AddChild(root, PathNode("StairsPath", StairsPoints(type, level)));
    const P s = Start(level);
    const P b = Born(level);
    const P r = IsF(type) ? s : Rise(level);
    if (!IsF(type)) {
        Json::Value tube = Glass(Visual("Tube", kGlassColor));
        tube["radius"] = 0.65;
        AddChild(root, PathNode("ReturnPath", ReturnPoints(level), tube));
        AddChild(root, ShaftNode(level));
        layout["mCurvySplineReturn"] = "@ReturnPath";
    }
    AddChild(root, Node("BornPos", b.x, b.y, 0));
    AddChild(root, QueueNode(level));
    AddChild(root, Node("SplineStartPos", s.x, s.y, 0));
    AddChild(root, Node("RisePos", r.x, r.y, 0));
    AddChild(root, Node("HitVFX", kShaftX, -4.4, 0));
    AddFinish(root, layout, type, level);
    AddBackdrop(root, type, level);
    Json::Value floor = Node("TriggerFloor", 0, -13, 0);
    floor["tag"] = "TriggerFloor";
    floor["components"].append(Box(60, 2, 20, true));
    AddChild(root, floor);
    root["components"].append(layout);
    return root;
}

Json::Value FactoryTemplate(int type) {
    const std::string letter(1, TypeLetter(type));
    Json::Value root = Node("Factory_" + letter);
    Json::Value factory;
    factory["type"] = "Factory";
    factory["mMergeBallPos"] = "@MergePoints";
    factory["mAllHeroes"] = "@Heroes";
    factory["mEffectForAddNums"] = "@NumEffects";
    factory["mBackGroundTex"] = "BG_" + letter;
    factory["mEffectForAddNumStr"] = "FX_AddNum";
    root["components"].append(factory);
    Json::Value merge = Node("MergePoints");
    for (int level = 1; level <= kLevels; ++level)
        AddChild(merge, Node("Merge_" + std::to_string(level), 1.0, 2.5 * level - 1.5, -3.0));
    AddChild(root, merge);
    AddChild(root, Node("Heroes"));
    AddChild(root, Node("NumEffects"));
    return root;
}

// A short, thin ribbon in the ball's colour that fades to nothing at its tail.
Json::Value BallTrail(const std::string& color) {
    Json::Value trail;
    trail["type"] = "TrailRenderer";
    trail["time"] = 0.25;
    trail["startWidth"] = 0.45;
    trail["endWidth"] = 0.0;
    trail["startColor"] = color + "99";
    trail["endColor"] = color + "00";
    return trail;
}

Json::Value HeroTemplate(int type, int level) {
    Json::Value root = Node(std::string("Ball_") + TypeLetter(type) + "_" + std::to_string(level));
    root["tag"] = "Hero";
    Json::Value body;
    body["type"] = "Rigidbody";
    body["mass"] = 1;
    body["useGravity"] = false;
    Json::Value sphere;
    sphere["type"] = "SphereCollider";
    sphere["radius"] = kBallRadius;
    sphere["isTrigger"] = true;
    sphere["bounciness"] = 0.5;
    Json::Value follower;
    follower["type"] = "SplineFollower";
    Json::Value hero;
    hero["type"] = "Hero";
    hero["mModel"] = "@Model";
    Json::Value trail = BallTrail(kLevelColors[level - 1]);
    for (Json::Value* c : {&body, &sphere, &follower, &hero, &trail})
        root["components"].append(*c);
    Json::Value model = Node("Model");
    model["components"].append(Visual("Sphere", kLevelColors[level - 1]));
    AddChild(root, model);
    return root;
}

Json::Value ShowHeroTemplate(int type, int level) {
    Json::Value root = Node(std::string("ShowBall_") + TypeLetter(type) + "_" + std::to_string(level));
    root["layer"] = 5;
    Json::Value model = Node("Model");
    model["transform"]["scale"] = 150;
    model["components"].append(Visual("Sphere", kLevelColors[level - 1]));
    AddChild(root, model);
    return root;
}

Json::Value EarnTextTemplate() {
    Json::Value root = Node("CoinFlyTxt");
    Json::Value proxy;
    proxy["type"] = "FxEarnProxy";
    root["components"].append(proxy);
    Json::Value label = Node("Text (TMP)");
    Json::Value text;
    text["type"] = "TextMesh";
    // Under the object's 0.1 scale an em of 0.9 world units, about 17 pixels on the first board at
    // 1280 x 720, small enough not to bury a full top-level board; a deep amber that stands out from
    // every pale backdrop and from the coral jump boards.
    text["fontSize"] = 9.0;
    text["color"] = "#D9480F";
    label["components"].append(text);
    AddChild(root, label);
    return root;
}

// ---- The drop game's area (local to its root, which sits 2.3 above the factory origin) ----

constexpr int kZones = 5;
constexpr double kZoneStep = 7.2;
constexpr double kZoneY = -33.0;
constexpr double kAreaHalfWidth = 18.0;
constexpr double kFloorTop = -36.0;
constexpr double kDoorY = 22.0;
constexpr double kHopperHalfWidth = 6.0;
constexpr double kDoorSlide = 6.0;
constexpr double kDoorSeconds = 0.5;
constexpr int kPegRows = 15;
constexpr double kPegTopY = 18.0;
constexpr double kPegRowStep = 3.0;
constexpr double kPegStep = 3.6;
// Grey for the zone that pays nothing, then warmer as the multiplier grows.
const char* const kZoneColors[kZones] = {"#9A9A9A", "#7BD389", "#4DA8FF", "#B05CFF", "#FFB627"};
constexpr const char* kPegColor = "#5A6B7A";
constexpr const char* kDoorColor = "#FF7A5C";

// A peg is a box turned 45 degrees: a ball never comes to rest on its point.
Json::Value PegNode(int row, int k, double x, double y) {
    Json::Value n = Node("Peg_" + std::to_string(row) + "_" + std::to_string(k), x, y, 0);
    n["transform"]["euler"] = Vec(0, 0, 45);
    n["components"].append(Box(0.5, 0.5, kWallZ, false));
    n["components"].append(Solid(kPegColor, Vec(0.5, 0.5, 1.0), kBevel));
    return n;
}

Json::Value PegsNode() {
    Json::Value pegs = Node("Pegs");
    for (int row = 0; row < kPegRows; ++row) {
        const bool shifted = row % 2 == 1;
        const double y = kPegTopY - kPegRowStep * row;
        const int count = shifted ? 9 : 10;
        for (int k = 0; k < count; ++k)
            AddChild(pegs, PegNode(row, k, -16.2 + (shifted ? 1.8 : 0.0) + kPegStep * k, y));
    }
    return pegs;
}

// "x<k>" label: the zone's multiplier written on its back panel, dark on every zone colour and
// about 20 pixels high in a 1280 x 720 window.
Json::Value ZoneLabel(int k) {
    Json::Value label = Node("x" + std::to_string(k), 0, 1.8, 1.0);
    Json::Value text;
    text["type"] = "TextMesh";
    text["text"] = "\u00D7" + std::to_string(k);
    text["fontSize"] = 2.6;
    text["color"] = "#1F2A36";
    label["components"].append(text);
    return label;
}

Json::Value ZoneNode(int k) {
    Json::Value zone = Node("Zone" + std::to_string(k), (k - 2) * kZoneStep, kZoneY, 0);
    zone["tag"] = "Buff" + std::to_string(k);
    zone["components"].append(Box(7, 6, 2, true));
    Json::Value panel = Node("Panel", 0, 0, 1.2);
    panel["components"].append(Visual("Box", kZoneColors[k], Vec(7, 6, 0.2)));
    AddChild(zone, panel);
    AddChild(zone, ZoneLabel(k));
    return zone;
}

// Two flaps under the hopper that slide apart; both clips start from the closed pose.
Json::Value DoorNode() {
    Json::Value door = Node("Door", 0, kDoorY - 0.2, 0);
    const double half = kHopperHalfWidth / 2;
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? -1 : 1;
        Json::Value flap = Node(side == 0 ? "DoorL" : "DoorR", dir * half, 0, 0);
        flap["components"].append(Box(kHopperHalfWidth, 0.4, kWallZ, false));
        flap["components"].append(Visual("Box", kDoorColor, Vec(kHopperHalfWidth, 0.4, 1.2)));
        AddChild(door, flap);
    }
    Json::Value anim;
    anim["type"] = "Animation";
    const char* const clips[2] = {"DeputyDoorOpen", "DeputyDoorClose"};
    for (int c = 0; c < 2; ++c) {
        const std::string clip = "clip" + std::to_string(c);
        anim[clip] = clips[c];
        anim[clip + ".length"] = kDoorSeconds;
        for (int side = 0; side < 2; ++side) {
            const double dir = side == 0 ? -1 : 1;
            const std::string curve = clip + ".curve" + std::to_string(side);
            const double closed = dir * half;
            const double open = dir * (half + kDoorSlide);
            anim[curve + ".path"] = side == 0 ? "DoorL" : "DoorR";
            anim[curve + ".property"] = "LocalPosition";
            anim[curve + ".key0"] = Vec(c == 0 ? closed : open, 0, 0);
            anim[curve + ".key1"] = Vec(c == 0 ? open : closed, 0, 0);
        }
    }
    door["components"].append(anim);
    return door;
}

Json::Value DeputyLayoutTemplate() {
    Json::Value root = Node("DeputyLayout");
    Json::Value area;
    area["type"] = "DeputyLayout";
    area["mHeroBornPos"] = "@HeroBornPos";
    area["mDoorAni"] = "@Door";
    area["mOpenAniName"] = "DeputyDoorOpen";
    area["mCloseAniName"] = "DeputyDoorClose";
    area["mGround"] = "@Ground";
    area["mBuffArea"] = "@BuffArea";
    root["components"].append(area);
    AddChild(root, Node("HeroBornPos", 0, 27, 0));
    Json::Value hopper = Node("Hopper");
    AddChild(hopper, Slab("HopperL", -kHopperHalfWidth - 0.4, -kHopperHalfWidth, kDoorY, 32));
    AddChild(hopper, Slab("HopperR", kHopperHalfWidth, kHopperHalfWidth + 0.4, kDoorY, 32));
    AddChild(root, hopper);
    AddChild(root, DoorNode());
    AddChild(root, PegsNode());
    AddChild(root, Slab("WallL", -kAreaHalfWidth - 0.5, -kAreaHalfWidth, -37, 34));
    AddChild(root, Slab("WallR", kAreaHalfWidth, kAreaHalfWidth + 0.5, -37, 34));
    Json::Value zones = Node("BuffArea");
    for (int k = 0; k < kZones; ++k)
        AddChild(zones, ZoneNode(k));
    AddChild(root, zones);
    // Outside BuffArea, so shuffling the zones leaves the walls between them in place.
    Json::Value dividers = Node("Dividers");
    for (int i = 0; i < kZones - 1; ++i) {
        const double x = (i - 1.5) * kZoneStep;
        AddChild(dividers, Slab("Divider" + std::to_string(i), x - 0.1, x + 0.1, kFloorTop, -30));
    }
    AddChild(root, dividers);
    // Named like the board's landing floor but not tagged so: a ball touching it must not rise.
    AddChild(root, Slab("Ground", -kAreaHalfWidth, kAreaHalfWidth, -37, kFloorTop));
    Json::Value back = Node("Backdrop", 0, -1.5, 3.0);
    back["components"].append(Room(kBackdropColors[0], Vec(37, 72, 0.4), true));
    AddChild(root, back);
    return root;
}

bool Write(const fs::path& dir, const std::string& folder, const Json::Value& tree) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["precision"] = 4;
    builder["precisionType"] = "decimal";
    const fs::path path = dir / folder / (tree["name"].asString() + ".json");
    std::error_code ec;  // a folder that cannot be made shows as the failed write below
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/gen_boards.cpp; edit the generator, not this file.\n"
        << Json::writeString(builder, tree) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_boards <templates dir>\n";
        return 2;
    }
    const fs::path dir = argv[1];
    bool ok = true;
    for (int type = 0; type < kTypes; ++type) {
        ok = Write(dir, "Factory", FactoryTemplate(type)) && ok;
        for (int level = 1; level <= kLevels; ++level) {
            ok = Write(dir, "Layout", LayoutTemplate(type, level)) && ok;
            ok = Write(dir, "Hero", HeroTemplate(type, level)) && ok;
            ok = Write(dir, "ShowHero", ShowHeroTemplate(type, level)) && ok;
        }
    }
    ok = Write(dir, "Layout", DeputyLayoutTemplate()) && ok;
    ok = Write(dir, "Particle", EarnTextTemplate()) && ok;
    if (!ok) std::cerr << "gen_boards: could not write every template under " << dir << "\n";
    return ok ? 0 : 1;
}
