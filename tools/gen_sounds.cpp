// Synthesises the game's sounds as 16-bit mono 22050 Hz WAV files:
//   gen_sounds [output folder]     (default: the source tree's assets/sounds)
// Everything is computed from fixed formulas (the noise from a fixed seed), so a run rewrites the
// committed files byte for byte.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

double Hz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

/// Deterministic white noise in -1..1.
class Noise {
public:
    double Next() {
        mState = mState * 1664525u + 1013904223u;
        return static_cast<double>(mState >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t mState = 12345u;
};

/// A struck tone: quick attack, exponential decay, a few partials (ratio, gain).
struct Tone {
    double frequency;
    double gain;
    double decay;  // seconds for the level to fall to 1/e
    std::vector<std::array<double, 2>> partials{{1.0, 1.0}};
    double attack = 0.004;
};

/// Adds `tone` at `start` seconds; with `wrap` the tail that passes the end comes back at the
/// start, which makes a loop seamless.
void AddTone(Samples& out, double start, const Tone& tone, bool wrap = false) {
    const auto length = static_cast<std::size_t>(std::min(tone.decay * 7.0, 6.0) * kRate);
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t at = first + i;
        if (at >= out.size() && !wrap) break;
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min(t / tone.attack, 1.0) * std::exp(-t / tone.decay);
        double value = 0.0;
        for (const auto& [ratio, gain] : tone.partials)
            value += gain * std::sin(2.0 * kPi * tone.frequency * ratio * t);
        out[at % out.size()] += tone.gain * envelope * value;
    }
}

/// Fades the last `seconds` to silence so a one-shot never ends in a click.
void FadeOut(Samples& out, double seconds) {
    const auto fade = std::min(out.size(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

Samples HitTick() {
    Samples out = Silence(0.05);
    AddTone(out, 0.0, {1900.0, 0.45, 0.007, {{1.0, 1.0}, {2.1, 0.3}}, 0.0005});
    Noise noise;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.25 * noise.Next() * std::exp(-static_cast<double>(i) / (0.002 * kRate));
    FadeOut(out, 0.005);
    return out;
}

Samples ButtonClick() {
    Samples out = Silence(0.04);
    AddTone(out, 0.0, {1050.0, 0.5, 0.005, {{1.0, 1.0}, {1.5, 0.25}}, 0.0005});
    AddTone(out, 0.0, {420.0, 0.25, 0.008});
    FadeOut(out, 0.005);
    return out;
}

Samples MergeChime() {
    // Bell partials: the inharmonic 2.76 gives the metallic shimmer.
    const std::vector<std::array<double, 2>> bell{{1.0, 1.0}, {2.0, 0.35}, {2.76, 0.25}, {5.4, 0.08}};
    Samples out = Silence(0.9);
    AddTone(out, 0.00, {Hz(88), 0.30, 0.22, bell});   // E6
    AddTone(out, 0.09, {Hz(95), 0.28, 0.28, bell});   // B6
    AddTone(out, 0.18, {Hz(100), 0.22, 0.30, bell});  // E7
    FadeOut(out, 0.05);
    return out;
}

Samples Coin() {
    const std::vector<std::array<double, 2>> bright{{1.0, 1.0}, {3.0, 0.2}, {5.0, 0.08}};
    Samples out = Silence(0.4);
    AddTone(out, 0.00, {Hz(83), 0.28, 0.05, bright});  // B5, short
    AddTone(out, 0.07, {Hz(88), 0.30, 0.12, bright});  // E6, ringing
    FadeOut(out, 0.03);
    return out;
}

/// A soft chord that swells in and out over `seconds`.
void AddPad(Samples& out, double start, double seconds, const std::vector<int>& notes) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto length = static_cast<std::size_t>((seconds + 0.8) * kRate);  // the release overlaps
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope =
            t < seconds ? std::min(t / 0.6, 1.0) : std::max(0.0, 1.0 - (t - seconds) / 0.8);
        double value = 0.0;
        for (int note : notes)
            value += std::sin(2.0 * kPi * Hz(note) * t) + 0.15 * std::sin(4.0 * kPi * Hz(note) * t);
        out[(first + i) % out.size()] += 0.035 * envelope * value;
    }
}

/// Four bars at 96 beats a minute (10 s): pads, a bass note per bar and a slow arpeggio.
Samples Music() {
    constexpr double kBeat = 60.0 / 96.0;
    const std::array<std::vector<int>, 4> chords{{
        {60, 64, 67, 71},  // Cmaj7
        {57, 60, 64, 67},  // Am7
        {53, 57, 60, 64},  // Fmaj7
        {55, 59, 62, 64},  // G6
    }};
    const std::array<int, 8> arpeggio{0, 2, 1, 3, 2, 1, 3, 2};  // chord tones, an octave up
    Samples out = Silence(16 * kBeat);
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * 4 * kBeat;
        const auto& chord = chords[bar];
        AddPad(out, start, 4 * kBeat, chord);
        AddTone(out, start, {Hz(chord[0] - 24), 0.22, 1.0, {{1.0, 1.0}, {2.0, 0.2}}, 0.02}, true);
        for (int step = 0; step < 8; ++step)
            AddTone(out, start + step * kBeat / 2,
                    {Hz(chord[arpeggio[step]] + 12), 0.09, 0.45, {{1.0, 1.0}, {2.0, 0.12}}, 0.006}, true);
    }
    return out;
}

/// Scales the loudest sample to `peak` (full scale is 1).
void Normalise(Samples& samples, double peak) {
    double loudest = 0.0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0)
        for (double& s : samples)
            s *= peak / loudest;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);         // format chunk size
    Put(out, 1, 2);          // PCM
    Put(out, 1, 2);          // mono
    Put(out, kRate, 4);      // frames per second
    Put(out, kRate * 2, 4);  // bytes per second
    Put(out, 2, 2);          // bytes per frame
    Put(out, 16, 2);         // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (double s : samples)
        Put(out,
            static_cast<std::uint16_t>(
                static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767))),
            2);
    return static_cast<bool>(out);
}

struct Sound {
    const char* name;
    Samples (*make)();
    double peak;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : KILN_SOUNDS_DIR;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const Sound sounds[] = {
        {"hit", HitTick, 0.6},       {"merge", MergeChime, 0.7}, {"coin", Coin, 0.7},
        {"click", ButtonClick, 0.6}, {"music", Music, 0.45},
    };
    for (const Sound& sound : sounds) {
        Samples samples = sound.make();
        Normalise(samples, sound.peak);
        const auto file = folder / (std::string(sound.name) + ".wav");
        if (!WriteWav(file, samples)) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", file.string().c_str(), static_cast<double>(samples.size()) / kRate);
    }
    return 0;
}
