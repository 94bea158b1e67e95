/*
 * Runs one Dear ImGui context on the window's OpenGL context. Events fed through HandleEvent
 * update ImGui's input state, and Draw turns that state and the build callback's widgets into draw
 * calls. Characters asked for through WantGlyphs collect until the next Draw, which rebuilds the
 * font atlas before it begins an ImGui frame. The ImGui context is global, so these methods rely
 * on the one that Create made.
 */
#include "engine/window/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {

namespace {
constexpr float kFontPixels = 16.f;

// The game's own faces: Latin from the first, Chinese merged in from the second, so command labels
// in either language read. `ranges` must outlive the atlas build.
void LoadFonts(ImGuiIO& io, const ImVector<ImWchar>& ranges) {
    io.Fonts->Clear();
    const std::vector<std::filesystem::path> files = FontLibrary::DefaultFontFiles();
    // Both faces are needed; with either missing, ImGui's built-in font stands in.
    if (files.size() < 2 || !std::filesystem::exists(files[0]) || !std::filesystem::exists(files[1])) {
        io.Fonts->AddFontDefault();
        return;
    }
    io.Fonts->AddFontFromFileTTF(files[0].string().c_str(), kFontPixels);
    ImFontConfig merge;
    // Merging adds the second face's glyphs to the first font instead of making a separate font
    // that widgets would have to select.
    merge.MergeMode = true;
    io.Fonts->AddFontFromFileTTF(files[1].string().c_str(), kFontPixels, &merge, ranges.Data);
}
}  // namespace

std::unique_ptr<DevOverlay> DevOverlay::Create(SDL_Window* window, void* glContext, BuildFn build) {
    if (!window || !glContext) {
        Log::Warning("Developer overlay: no OpenGL window to draw on");
        return nullptr;
    }
    std::unique_ptr<DevOverlay> overlay(new DevOverlay(std::move(build)));
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the player's working folder
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330")) {
        Log::Warning("Developer overlay: the ImGui backends did not start");
        ImGui::DestroyContext();
        return nullptr;
    }
    // Set only once both backends run, so on the failure paths above the destructor leaves ImGui
    // alone.
    overlay->mOpened = true;
    return overlay;
}

DevOverlay::~DevOverlay() {
    if (!mOpened) return;
    // The backends keep their data in the ImGui context, so they shut down before it is destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::HandleEvent(const SDL_Event& event) {
    // ImGui sees every event, even those passed on to the game; the result only tells whether it
    // wants that kind of input.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DevOverlay::WantGlyphs(std::string_view utf8) {
    // Rebuilt from the characters already collected, so a label that asks again each frame does
    // not dirty the fonts again.
    ImFontGlyphRangesBuilder known;
    known.AddText(mExtraGlyphs.c_str());
    for (const char* c = utf8.data(); c < utf8.data() + utf8.size();) {
        unsigned int codepoint = 0;
        const int used = ImTextCharFromUtf8(&codepoint, c, utf8.data() + utf8.size());
        if (used <= 0) break;
        // ASCII comes with the first face's default range. For U+00E9, `used` is 2, and both bytes
        // are appended once.
        if (codepoint >= 0x80 && !known.GetBit(codepoint)) {
            mExtraGlyphs.append(c, static_cast<std::size_t>(used));
            known.SetBit(codepoint);
            mFontsDirty = true;
        }
        c += used;
    }
}

void DevOverlay::RebuildFontsIfNeeded() {
    if (!mFontsDirty) return;
    mFontsDirty = false;
    // Static because the atlas keeps only a pointer to the ranges and reads them when it is built,
    // after LoadFonts has returned.
    static ImVector<ImWchar> ranges;
    ImFontGlyphRangesBuilder builder;
    ImGuiIO& io = ImGui::GetIO();
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddText(mExtraGlyphs.c_str());
    ranges.clear();
    builder.BuildRanges(&ranges);
    LoadFonts(io, ranges);
    // The old texture holds the previous atlas; creating the new one builds the atlas from the
    // fonts just added.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void DevOverlay::Draw() {
    // Must come before NewFrame, since the atlas may not change during a frame. Glyphs wanted
    // inside the build callback therefore appear from the next Draw.
    RebuildFontsIfNeeded();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (mBuild) mBuild(*this);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
