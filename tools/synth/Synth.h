#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Synth {

constexpr int SampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sound of a clip: a wave at a pitch that may glide, shaped by an envelope (attack to full, then an
// exponential fall towards the sustain level, held until `length`, then a linear release) and optionally
// filtered, which is what turns noise into a swish, a thud or a hiss.
struct Voice {
    double start = 0;
    double length = 0.1;
    double freq = 440;
    // Glides exponentially from `freq` to this over `length`; 0 keeps the pitch.
    double freqEnd = 0;
    Wave wave = Wave::Sine;
    double amp = 1;
    // Square waves: the part of each cycle that is high.
    double duty = 0.5;
    double attack = 0.004;
    // Time constant of the fall after the attack; 0 holds full level.
    double decay = 0;
    double sustain = 1;
    double release = 0.01;
    double vibratoHz = 0;
    // In semitones.
    double vibratoDepth = 0;
    // Amplitude wobble: rate and depth (0..1).
    double tremoloHz = 0;
    double tremoloDepth = 0;
    // One-pole low-pass and high-pass cut-offs in Hz, each gliding to its End value; 0 is off.
    double lowpass = 0;
    double lowpassEnd = 0;
    double highpass = 0;
    double highpassEnd = 0;
};

// A mono clip being built. A looped clip has a fixed length and what rings past its end wraps around to its
// start, so the loop has no seam.
class Track {
public:
    // A one-shot clip grows to hold what is added.
    Track() = default;
    // A loop of exactly `seconds`.
    static Track Loop(double seconds);

    void Add(const Voice& voice);
    // Scales the clip so that its loudness (RMS) is `targetRms`, but its peak stays at or below `peakLimit`.
    void Normalize(double targetRms, double peakLimit);
    // Fades the last `seconds` to silence (one-shot clips, against a click at their end).
    void FadeOutTail(double seconds);

    const std::vector<float>& Samples() const { return m_samples; }
    double Seconds() const { return static_cast<double>(m_samples.size()) / SampleRate; }
    bool IsLoop() const { return m_loop; }

private:
    std::vector<float> m_samples;
    bool m_loop = false;
    std::uint32_t m_noiseSeed = 0x2545F491u;
};

// A 16-bit mono PCM WAVE file of the clip.
std::vector<std::uint8_t> WavBytes(const Track& track);

double MidiToHz(double note);

} // namespace Synth
