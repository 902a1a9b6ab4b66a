/*
 * Synthesises sound clips as mono float samples and packs them into WAVE bytes. Voices are mixed
 * one at a time into a Track, each sample passing from oscillator through high-pass and low-pass
 * to the envelope. Normalising and fading rescale samples already mixed, so they belong after the
 * last Add. The noise generator's state lives in the Track, so the order of Add calls affects how
 * noise sounds.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

// Smoothing factor of a one-pole filter, nearing 1 as the cut-off rises; 1000 Hz at 22050 samples
// a second gives about 0.25.
double onePoleCoefficient(double cutoff)
{
    return 1 - std::exp(-2 * std::numbers::pi * cutoff / SampleRate);
}

// Interpolates by ratio, so equal times give equal musical intervals: 400 to 100 is 200 halfway. A
// target of 0 holds the start value.
double glide(double from, double to, double fraction)
{
    return to > 0 && from > 0 ? from * std::pow(to / from, fraction) : from;
}

double envelope(const Voice& v, double t)
{
    // The floors keep a voice from starting or stopping in a single step, which would click.
    const double attack = std::max(v.attack, 0.002);
    const double release = std::max(v.release, 0.005);
    auto held = [&](double at) {
        if (at < attack) {
            return at / attack;
        }
        if (v.decay <= 0) {
            return 1.0;
        }
        return v.sustain + (1 - v.sustain) * std::exp(-(at - attack) / v.decay);
    };
    if (t < v.length) {
        return held(t);
    }
    // The release starts from the level reached at `length`, so a voice that ends inside its
    // attack doesn't jump.
    return held(v.length) * std::max(0.0, 1 - (t - v.length) / release);
}

void writeLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

double MidiToHz(double note)
{
    // Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880.
    return 440 * std::pow(2.0, (note - 69) / 12);
}

Track Track::Loop(double seconds)
{
    Track track;
    track.m_loop = true;
    track.m_samples.assign(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0f);
    return track;
}

void Track::Add(const Voice& v)
{
    const auto first = static_cast<std::size_t>(std::lround(v.start * SampleRate));
    // Uses the same release floor as envelope(); a smaller one here would cut the tail off.
    const auto count = static_cast<std::size_t>(std::lround((v.length + std::max(v.release, 0.005)) * SampleRate));
    if (!m_loop && m_samples.size() < first + count) {
        m_samples.resize(first + count, 0.0f);
    }
    double phase = 0;
    double low = 0;
    double highState = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double fraction = std::min(t / v.length, 1.0);
        double freq = glide(v.freq, v.freqEnd, fraction);
        if (v.vibratoHz > 0) {
            freq *= std::pow(2.0, v.vibratoDepth * std::sin(2 * std::numbers::pi * v.vibratoHz * t) / 12);
        }
        // Accumulating phase keeps the wave continuous while the pitch changes.
        phase += freq / SampleRate;
        phase -= std::floor(phase);
        double x = 0;
        switch (v.wave) {
        case Wave::Sine:
            x = std::sin(2 * std::numbers::pi * phase);
            break;
        case Wave::Triangle:
            x = 4 * std::abs(phase - 0.5) - 1;
            break;
        case Wave::Square:
            x = phase < v.duty ? 1 : -1;
            break;
        case Wave::Saw:
            x = 2 * phase - 1;
            break;
        case Wave::Noise:
            m_noiseSeed = m_noiseSeed * 1664525u + 1013904223u;
            // The top 24 bits map to the range from -1 up to, but not including, 1.
            x = static_cast<double>(m_noiseSeed >> 8) / (1 << 23) - 1;
            break;
        }
        if (v.highpass > 0) {
            highState += onePoleCoefficient(glide(v.highpass, v.highpassEnd, fraction)) * (x - highState);
            x -= highState;
        }
        if (v.lowpass > 0) {
            low += onePoleCoefficient(glide(v.lowpass, v.lowpassEnd, fraction)) * (x - low);
            x = low;
        }
        double level = v.amp * envelope(v, t);
        if (v.tremoloHz > 0) {
            // Swings between full level and 1 - depth, starting at full.
            level *= 1 - v.tremoloDepth * 0.5 * (1 - std::cos(2 * std::numbers::pi * v.tremoloHz * t));
        }
        std::size_t at = first + i;
        if (m_loop) {
            at %= m_samples.size();
        }
        m_samples[at] += static_cast<float>(x * level);
    }
}

void Track::Normalize(double targetRms, double peakLimit)
{
    double sum = 0;
    double peak = 0;
    for (const float s : m_samples) {
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
    // Silent and empty clips stop here, before the divisions by zero.
    if (peak == 0) {
        return;
    }
    const double rms = std::sqrt(sum / static_cast<double>(m_samples.size()));
    // The smaller gain wins: RMS 0.1 and peak 0.5 with targets 0.2 and 0.9 give min(2, 1.8) = 1.8.
    const double gain = std::min(targetRms / rms, peakLimit / peak);
    for (float& s : m_samples) {
        s = static_cast<float>(s * gain);
    }
}

void Track::FadeOutTail(double seconds)
{
    const auto count = std::min(m_samples.size(), static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        // Runs backwards from the last sample, which becomes exactly 0.
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

std::vector<std::uint8_t> WavBytes(const Track& track)
{
    const auto dataBytes = static_cast<std::uint32_t>(track.Samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (const char c : std::string("RIFF")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36 header bytes plus the data.
    writeLe(out, 36 + dataBytes, 4);
    for (const char c : std::string("WAVEfmt ")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    writeLe(out, 16, 4);
    writeLe(out, 1, 2); // PCM
    writeLe(out, 1, 2); // mono
    writeLe(out, SampleRate, 4);
    writeLe(out, SampleRate * 2, 4);
    writeLe(out, 2, 2);
    writeLe(out, 16, 2);
    for (const char c : std::string("data")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    writeLe(out, dataBytes, 4);
    for (const float s : track.Samples()) {
        // Clamping first keeps the value inside int16; -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        writeLe(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace Synth
