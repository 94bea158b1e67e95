/*
 * Times the font library warm and cold: laying out and measuring a line whose glyphs are ready,
 * laying out ideographs it has not met, and opening the font files. Each benchmark makes its own
 * FontLibrary; the warm ones run an untimed layout first, while the cold one moves to a new code
 * point on each pass.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace {

using engine::FontLibrary;

// 40 code points of the kind a tip or a button shows: ideographs, Latin words, digits, punctuation.
const std::string kMixedLine = "金币不足 Gold Not Enought! 请稍后再试 x2 检查失败。OK?";

// Builds the three-byte UTF-8 form, so c must lie between U+0800 and U+FFFF. U+4E00 gives E4 B8
// 80: the top 4 bits, the middle 6 and the low 6.
std::string Utf8Of(char32_t c) {
    std::string out;
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

void BM_LayoutMixedLineWarm(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    FontLibrary fonts(FontLibrary::DefaultFontFiles());
    const float size = static_cast<float>(state.range(0));
    fonts.Layout(kMixedLine, size);  // warm-up: every glyph rasterised and kerning pairs cached
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts.Layout(kMixedLine, size));
    state.counters["codepoints"] = static_cast<double>(engine::DecodeUtf8(kMixedLine).size());
}
BENCHMARK(BM_LayoutMixedLineWarm)->Arg(24)->Arg(40);

void BM_MeasureMixedLineWarm(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    FontLibrary fonts(FontLibrary::DefaultFontFiles());
    // Warms up at the same 24 px that is measured below, so glyph loading stays out of the timing.
    fonts.Layout(kMixedLine, 24.f);
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts.MeasureWidth(kMixedLine, 24.f));
}
BENCHMARK(BM_MeasureMixedLineWarm);

// Each iteration lays out one ideograph never drawn before: lookup, rasterisation, atlas insert.
void BM_FirstGlyphRasterisation(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    FontLibrary fonts(FontLibrary::DefaultFontFiles());
    const float size = static_cast<float>(state.range(0));
    char32_t next = 0x4E00;
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts.Layout(Utf8Of(next++), size));
    state.counters["atlas_px"] = fonts.Atlas().width;
    // Shows whether the atlas was reset during the run, in which case the mean time includes that
    // work too.
    state.counters["resets"] = fonts.AtlasResets();
}
// The fixed count bounds the code points used: 3,000 passes go from U+4E00 to U+59B7, well inside
// the three-byte range of Utf8Of.
BENCHMARK(BM_FirstGlyphRasterisation)->Arg(24)->Arg(48)->Iterations(3000);

void BM_OpenFonts(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        // Built and destroyed within the pass, so the time covers closing the library as well as
        // opening it.
        FontLibrary fonts(FontLibrary::DefaultFontFiles());
        benchmark::DoNotOptimize(fonts.HasFonts());
    }
}
BENCHMARK(BM_OpenFonts)->Unit(benchmark::kMillisecond);

}  // namespace
