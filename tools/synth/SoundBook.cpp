/*
 * Builds the game's sounds from code: small helpers shape a Voice, voices are added to a Track,
 * and the finished Track is levelled and returned. Effects are layered by hand or through shared
 * patterns such as arpeggio, ring and thud, while music is written as chords and melody steps that
 * tune turns into voices. SoundBook pairs each name with a function that renders its clip, so
 * nothing is rendered until a caller runs that function. Times are in seconds and pitches in Hz,
 * except where a MIDI note is converted with MidiToHz.
 */
#include "tools/synth/SoundBook.h"

#include <array>

namespace Synth {
namespace {

// Effects are about equally loud; music sits well below them. Both keep their peaks under -1 dBFS.
constexpr double EffectRms = 0.17;
// About -1.4 dBFS.
constexpr double EffectPeak = 0.85;
// About 7.7 dB below EffectRms.
constexpr double MusicRms = 0.07;
// About -6 dBFS.
constexpr double MusicPeak = 0.5;

// Fades before it normalizes, because the fade changes the samples and the level should be set on
// the final ones. Every other effect here keeps the same order.
Track effect(std::initializer_list<Voice> voices)
{
    Track track;
    for (const Voice& voice : voices) {
        track.Add(voice);
    }
    track.FadeOutTail(0.01);
    track.Normalize(EffectRms, EffectPeak);
    return track;
}

// The common start for every voice in the book. Fields not set here, such as attack, keep the
// Voice defaults, and callers change them on the returned copy.
Voice tone(double start, double length, double freq, Wave wave, double amp, double decay = 0, double release = 0.02)
{
    Voice v;
    v.start = start;
    v.length = length;
    v.freq = freq;
    v.wave = wave;
    v.amp = amp;
    v.decay = decay;
    // With a decay the voice dies away to silence; without one it holds its full level until the
    // release.
    v.sustain = decay > 0 ? 0 : 1;
    v.release = release;
    return v;
}

// The cutoffs come as lowpass and then highpass, with decay last, so a lone zero is easy to
// misplace. Release stays at tone's default of 0.02; voices that need another, such as the wind,
// set it afterwards.
Voice noise(double start, double length, double amp, double lowpass, double highpass = 0, double decay = 0)
{
    // Noise has no pitch to choose, so the frequency is a fixed 1.
    Voice v = tone(start, length, 1, Wave::Noise, amp, decay);
    v.lowpass = lowpass;
    v.highpass = highpass;
    return v;
}

// Like the four modifiers below, it takes the voice by value and returns the changed copy. That
// lets calls nest around tone or noise without touching a voice held elsewhere.
Voice glideTo(Voice v, double freqEnd)
{
    v.freqEnd = freqEnd;
    return v;
}

Voice lowpassGlide(Voice v, double from, double to)
{
    // Replaces the lowpass given to noise, which is why many callers pass 0 there.
    v.lowpass = from;
    v.lowpassEnd = to;
    return v;
}

Voice vibrato(Voice v, double hz, double semitones)
{
    v.vibratoHz = hz;
    v.vibratoDepth = semitones;
    return v;
}

Voice tremolo(Voice v, double hz, double depth)
{
    v.tremoloHz = hz;
    v.tremoloDepth = depth;
    return v;
}

Voice duty(Voice v, double high)
{
    v.duty = high;
    return v;
}

// A struck bell or blade: inharmonic partials that ring and fade.
void ring(Track& track, double start, double base, std::initializer_list<double> ratios, double decay, double amp)
{
    // Each partial has 0.6 of the strength of the one before, so the order of the ratios matters:
    // an amp of 0.35 over four ratios gives 0.35, 0.21, 0.126 and about 0.076. The track is
    // neither faded nor levelled here; that is left to the caller.
    double partialAmp = amp;
    for (const double ratio : ratios) {
        // The length follows the decay, so a decay of 0.05 gives a partial of 0.2 s.
        track.Add(tone(start, decay * 4, base * ratio, Wave::Sine, partialAmp, decay, 0.05));
        partialAmp *= 0.6;
    }
}

// For effects whose further voices come from a loop or from ring. The callback runs once, before
// the fade and the levelling, so its voices are balanced together with the listed ones. The list
// may be empty, as in TouchGold.
Track effectWith(std::initializer_list<Voice> voices, const std::function<void(Track&)>& more)
{
    Track track;
    for (const Voice& voice : voices) {
        track.Add(voice);
    }
    more(track);
    track.FadeOutTail(0.01);
    track.Normalize(EffectRms, EffectPeak);
    return track;
}

Track arpeggio(std::initializer_list<double> notes, double step, Wave wave, double noteDecay, double sparkle)
{
    Track track;
    double at = 0;
    for (const double note : notes) {
        // A note lasts two steps and so overlaps the next. Heal, with four notes and a step of
        // 0.09, starts them at 0, 0.09, 0.18 and 0.27, and the last runs to 0.45.
        track.Add(tone(at, step * 2, MidiToHz(note), wave, 0.6, noteDecay, 0.05));
        if (sparkle > 0) {
            // A quieter sine an octave higher that fades twice as fast, giving the note a bright
            // start.
            track.Add(tone(at, step, MidiToHz(note + 12), Wave::Sine, sparkle, noteDecay * 0.5, 0.05));
        }
        at += step;
    }
    track.FadeOutTail(0.02);
    track.Normalize(EffectRms, EffectPeak);
    return track;
}

// A sword: an airy swish and the ring of steel.
Track sword(double swishFrom, double swishTo, double steel)
{
    Voice swish = noise(0, 0.12, 0.7, 0, 0, 0.06);
    // The highpass sweep gives the swing its direction: SwordAttack1 rises from 600 to 3500,
    // SwordAttack2 falls from 3500 to 800.
    swish.highpass = swishFrom;
    swish.highpassEnd = swishTo;
    swish.lowpass = 7000;
    // The steel starts at 0.05, while the swish still sounds. A steel of 2300 rings at 2300, 3404,
    // 5083 and about 7015 Hz.
    return effectWith({swish}, [steel](Track& t) { ring(t, 0.05, steel, {1, 1.48, 2.21, 3.05}, 0.05, 0.35); });
}

// A hit: a falling low tone under a short dull noise.
Track thud(double from, double to, double length, double noiseCut)
{
    // Decays scale with the length, so a longer hit keeps its shape. At 0.18 the tone decays over
    // 0.063, and the noise lasts 0.09 with a decay of 0.027.
    return effect({glideTo(tone(0, length, from, Wave::Sine, 1, length * 0.35, 0.03), to),
        noise(0, length * 0.5, 0.5, noiseCut, 0, length * 0.15)});
}

// Tunes: `bars` of four beats at `bpm`, with a chord per bar given by its root (MIDI) and minor flag.
struct Chord {
    int root;
    bool minor;
};

// The tunes fill this by position, so the order of the fields matters. The last two have defaults
// and may be left out.
struct Tune {
    double bpm;
    std::vector<Chord> chords;
    // Melody: per bar eight eighth-note steps of chord-tone indices (0 = root, 1 = third, 2 = fifth, 3 = octave,
    // 4 = octave third), -1 a rest.
    std::vector<std::array<int, 8>> melody;
    Wave lead;
    double leadDuty;
    // Eight bass notes a bar when set, else four.
    bool drivingBass;
    bool drums = true;
    // A plucked broken chord on every eighth, under the lead.
    bool harp = false;
};

// Only the thirds differ between the two tables: root 57 with index 1 gives 60 in minor and 61 in
// major. The index must lie from 0 to 4, as the lookup is unchecked; callers drop rests and holds
// first.
int chordTone(const Chord& chord, int index)
{
    static constexpr std::array<int, 5> major{0, 4, 7, 12, 16};
    static constexpr std::array<int, 5> minor{0, 3, 7, 12, 15};
    return chord.root + (chord.minor ? minor : major)[static_cast<std::size_t>(index)];
}

// At 120 bpm a beat is 0.5 s and a bar 2 s, so eight chords make a loop of 16 s. The length comes
// from the chords alone. The bpm must be above zero and the melody must hold at least one bar,
// because the bar number is taken modulo its size.
Track tune(const Tune& tune)
{
    const double beat = 60.0 / tune.bpm;
    const double bar = 4 * beat;
    Track track = Track::Loop(bar * static_cast<double>(tune.chords.size()));
    for (std::size_t b = 0; b < tune.chords.size(); ++b) {
        const Chord& chord = tune.chords[b];
        const double at = bar * static_cast<double>(b);
        // Pad: the triad, soft.
        for (int i = 0; i < 3; ++i) {
            // Played an octave below the chord and for 95% of the bar, which leaves a short gap
            // before the next chord.
            Voice pad = tone(at, bar * 0.95, MidiToHz(chordTone(chord, i) - 12), Wave::Triangle, 0.12, 0, 0.1);
            pad.attack = 0.08;
            track.Add(pad);
        }
        // Bass: root and fifth on the beats, or driving eighths.
        const int steps = tune.drivingBass ? 8 : 4;
        for (int s = 0; s < steps; ++s) {
            // Two octaves below the chord. With four steps the fifth falls on the third beat; with
            // eight it falls on steps 2 and 6.
            const int note = chordTone(chord, (s % 4 == 2) ? 2 : 0) - 24;
            track.Add(tone(at + s * bar / steps, bar / steps * 0.8, MidiToHz(note), Wave::Triangle, 0.45, 0.15, 0.03));
        }
        // Drums: a kick on 1 and 3, a snare-ish noise on 2 and 4, a soft hat on each eighth.
        for (int s = 0; s < 8 && tune.drums; ++s) {
            const double t = at + s * beat / 2;
            if (s % 4 == 0) {
                // The fast drop from 120 to 45 Hz is what makes a plain sine sound like a drum.
                track.Add(glideTo(tone(t, 0.12, 120, Wave::Sine, 0.6, 0.04, 0.02), 45));
            } else if (s % 4 == 2) {
                track.Add(noise(t, 0.1, 0.25, 5000, 900, 0.04));
            }
            track.Add(noise(t, 0.03, 0.06, 0, 6000, 0.01));
        }
        if (tune.harp) {
            // Climbs to the octave third and back: on a C major chord at 60 it plays 60, 64, 67,
            // 72, 76, 72, 67, 64.
            static constexpr std::array<int, 8> broken{0, 1, 2, 3, 4, 3, 2, 1};
            for (int s = 0; s < 8; ++s) {
                const double note = chordTone(chord, broken[static_cast<std::size_t>(s)]);
                // Each pluck lasts three eighths, so it rings on under the next two.
                track.Add(tone(at + s * beat / 2, beat * 1.5, MidiToHz(note), Wave::Triangle, 0.16, 0.35, 0.1));
            }
        }
        // Lead.
        const auto& line = tune.melody[b % tune.melody.size()];
        // A melody with fewer bars than the tune has chords starts over, and the same steps then
        // sound on other chords.
        for (int s = 0; s < 8; ++s) {
            // Skips rests and holds alike; a hold has already been counted into the note before
            // it.
            if (line[static_cast<std::size_t>(s)] < 0) {
                continue;
            }
            int length = 1;
            // Counts the holds that follow, up to the end of the bar, so a note cannot carry into
            // the next bar. The title's opening 2, H, H gives a length of 3, which at 84 bpm is 3
            // * 0.357 * 0.85, or about 0.91 s.
            while (s + length < 8 && line[static_cast<std::size_t>(s + length)] == -2) {
                ++length;
            }
            // An octave above the chord, clear of the pad and bass.
            const double note = chordTone(chord, line[static_cast<std::size_t>(s)]) + 12;
            Voice lead = duty(tone(at + s * beat / 2, beat / 2 * length * 0.85, MidiToHz(note), tune.lead, 0.22, 0.5, 0.06),
                tune.leadDuty);
            // The decay passed to tone has set sustain to 0; this raises it again so that long
            // held notes do not die out.
            lead.sustain = 0.6;
            track.Add(vibrato(lead, 5, 0.1));
        }
    }
    // There is no FadeOutTail as in the effects, since a fade would leave a dip each time the loop
    // comes round.
    track.Normalize(MusicRms, MusicPeak);
    return track;
}

// -2 holds the note before it.
constexpr int H = -2;
// A rest. Being negative like H, it starts no note, but it also ends a run of holds.
constexpr int R = -1;

Track townTune()
{
    // Eight chords and eight melody bars, so no melody bar repeats within the 16 s loop. Drums
    // stay on by default.
    return tune({120,
        {{60, false}, {67, false}, {69, true}, {65, false}, {60, false}, {67, false}, {65, false}, {67, false}},
        {{{0, 1, 2, 1, 3, H, 2, R}}, {{2, H, 1, 0, 1, H, R, R}}, {{0, 2, 3, 2, 1, H, 0, R}},
            {{3, H, 2, 1, 2, 1, 0, H}}, {{0, 1, 2, 3, 4, H, 3, R}}, {{2, 3, 2, 1, 0, H, R, R}},
            {{1, 2, 3, H, 2, 1, 0, R}}, {{2, H, 1, H, 0, H, R, R}}},
        Wave::Square, 0.25, false});
}

Track towerTune()
{
    // Four melody bars over eight chords: they play twice, the second time on partly different
    // chords.
    return tune({132,
        {{57, true}, {53, false}, {55, false}, {52, false}, {57, true}, {53, false}, {50, true}, {52, false}},
        {{{0, R, 2, 0, 3, H, 2, 1}}, {{1, H, 0, R, 2, H, 1, R}}, {{0, 2, 1, 2, 3, 2, 1, 0}},
            {{1, H, H, R, 2, H, 1, R}}},
        Wave::Square, 0.5, true});
}

Track raidTune()
{
    // The fastest tune, with bars of 1.6 s. Its four melody bars also play twice.
    return tune({150,
        {{50, true}, {46, false}, {48, false}, {45, false}, {50, true}, {53, false}, {48, false}, {45, false}},
        {{{0, 0, 2, 0, 3, 0, 2, 1}}, {{1, H, 2, H, 3, H, 4, R}}, {{3, 2, 1, 0, 1, 2, 3, R}},
            {{1, H, H, H, 0, R, 1, R}}},
        Wave::Saw, 0.5, true});
}

// The title's welcome: slow, without drums, a harp under a soft flute.
Track titleTune()
{
    Tune title{84,
        {{65, false}, {69, true}, {70, false}, {72, false}, {65, false}, {62, true}, {70, false}, {72, false}},
        {{{2, H, H, 3, 4, H, 3, H}}, {{2, H, 1, H, 0, H, H, R}}, {{1, H, 2, H, 3, H, 2, 1}},
            {{2, H, H, H, 1, H, R, R}}, {{3, H, 4, H, 3, 2, 1, H}}, {{2, H, H, 1, 0, H, H, R}},
            {{0, H, 1, H, 2, H, 3, H}}, {{2, H, H, H, H, H, R, R}}},
        Wave::Sine, 0.5, false};
    // Set by name after the positional fields, as they depart from the defaults.
    title.drums = false;
    title.harp = true;
    return tune(title);
}

} // namespace

// The list is built on the first call and then shared, so the reference stays valid for the rest
// of the program. The functions in it capture nothing and can be run repeatedly.
// tools/synth/Main.cpp makes file names from the recipe names, so renaming one renames its clip,
// and two alike would overwrite each other.
const std::vector<Recipe>& SoundBook()
{
    using K = Recipe::Kind;
    static const std::vector<Recipe> book{
        {"title", K::Music, titleTune},
        {"bgm1", K::Music, townTune},
        {"bgm2", K::Music, towerTune},
        {"WorldRaid_BGM", K::Music, raidTune},
        {"ButtonTouch", K::Effect,
            [] { return effect({glideTo(tone(0, 0.03, 1500, Wave::Sine, 1, 0.012, 0.01), 1000)}); }},
        {"ButtonClick", K::Effect,
            [] { return effect({duty(glideTo(tone(0, 0.045, 880, Wave::Square, 0.6, 0.02, 0.01), 1320), 0.3)}); }},
        {"Heal", K::Effect, [] { return arpeggio({84, 88, 91, 96}, 0.09, Wave::Sine, 0.15, 0.3); }},
        {"CaptainRevive", K::Effect, [] { return arpeggio({72, 76, 79, 84, 88, 91}, 0.1, Wave::Triangle, 0.2, 0.25); }},
        {"EnhanceTouchBonus", K::Effect,
            [] {
                // A two-octave rise, with a trembling high tone joining at 0.15.
                return effect({duty(glideTo(tone(0, 0.35, 300, Wave::Square, 0.5, 0, 0.05), 1200), 0.25),
                    vibrato(tone(0.15, 0.25, 1800, Wave::Sine, 0.3, 0.1, 0.05), 18, 0.5)});
            }},
        {"SpeedTouchBonus", K::Effect,
            [] {
                // Two quick upward chirps, the second higher and starting 0.02 after the first
                // ends.
                return effect({glideTo(tone(0, 0.1, 500, Wave::Triangle, 0.8, 0, 0.02), 1600),
                    glideTo(tone(0.12, 0.1, 700, Wave::Triangle, 0.8, 0, 0.02), 2200)});
            }},
        {"Turret", K::Effect,
            [] {
                // A falling boom under noise whose top closes from 3000 to 300, so the blast grows
                // duller as it fades.
                return effect({glideTo(tone(0, 0.3, 110, Wave::Sine, 1, 0.1, 0.03), 40),
                    lowpassGlide(noise(0, 0.2, 0.8, 0, 0, 0.06), 3000, 300)});
            }},
        {"SwordAttack1", K::Effect, [] { return sword(600, 3500, 2300); }},
        {"SwordAttack2", K::Effect, [] { return sword(3500, 800, 2750); }},
        {"DefaultAttack", K::Effect,
            [] {
                Voice whoosh = lowpassGlide(noise(0, 0.12, 0.6, 0, 300, 0.05), 1500, 4000);
                // The blow lands at 0.08, before the whoosh ends at 0.12, so the two read as one
                // movement.
                return effect({whoosh, glideTo(tone(0.08, 0.12, 160, Wave::Sine, 0.9, 0.04, 0.03), 70)});
            }},
        {"PunchAttack", K::Effect, [] { return thud(170, 60, 0.18, 900); }},
        {"BowAttack", K::Effect,
            [] {
                return effect({glideTo(tone(0, 0.18, 260, Wave::Triangle, 0.9, 0.06, 0.03), 180),
                    lowpassGlide(noise(0.02, 0.15, 0.4, 0, 1500, 0.05), 6000, 2500)});
            }},
        {"GunAttack", K::Effect,
            [] {
                // Three layers: a very short bright crack, a longer blast that grows duller, and a
                // low thump for weight.
                return effect({noise(0, 0.06, 1, 8000, 0, 0.02), lowpassGlide(noise(0.02, 0.25, 0.6, 0, 0, 0.08), 2000, 200),
                    glideTo(tone(0, 0.2, 90, Wave::Sine, 0.8, 0.06, 0.03), 40)});
            }},
        {"MerchantAttack", K::Effect,
            [] {
                return effectWith({glideTo(tone(0, 0.12, 140, Wave::Sine, 0.9, 0.04, 0.03), 60)},
                    [](Track& t) { ring(t, 0.05, 2100, {1, 1.5}, 0.04, 0.4); });
            }},
        {"Gotcha", K::Effect,
            [] {
                return effectWith({lowpassGlide(noise(0, 0.6, 0.25, 0, 2000, 0), 2500, 9000)}, [](Track& t) {
                    // The four notes start at 0.5, 0.58, 0.66 and 0.74, the first while the rising
                    // noise still sounds.
                    double at = 0.5;
                    for (const double note : {79.0, 83.0, 86.0, 91.0}) {
                        t.Add(tone(at, 0.25, MidiToHz(note), Wave::Triangle, 0.6, 0.2, 0.08));
                        at += 0.08;
                    }
                    // The bell repeats the pitch of the last note, 91, so it seems to grow out of
                    // it.
                    ring(t, 0.85, MidiToHz(91), {1, 2.0, 3.0}, 0.12, 0.4);
                });
            }},
        {"Payment", K::Effect,
            [] {
                // The second note starts just where the first ends, and its decay lets it ring
                // out.
                return effect({duty(tone(0, 0.06, 988, Wave::Square, 0.5, 0, 0.01), 0.5),
                    duty(tone(0.06, 0.2, 1319, Wave::Square, 0.5, 0.07, 0.05), 0.5)});
            }},
        {"TouchGold", K::Effect,
            [] { return effectWith({}, [](Track& t) { ring(t, 0, 1800, {1, 1.5, 2.4}, 0.03, 0.8); }); }},
        {"MonsterHit", K::Effect, [] { return thud(120, 50, 0.2, 600); }},
        {"Upgrade", K::Effect, [] { return arpeggio({72, 79, 84, 88}, 0.11, Wave::Square, 0.18, 0.2); }},
        {"TimeCount", K::Effect, [] { return effect({tone(0, 0.04, 1100, Wave::Sine, 1, 0.012, 0.01)}); }},
        {"TowerFloorOpen", K::Effect, [] { return arpeggio({72, 76, 79, 84}, 0.14, Wave::Triangle, 0.3, 0.3); }},
        {"TowerStartFight", K::Effect,
            [] {
                Voice horn = lowpassGlide(tone(0, 0.8, 110, Wave::Saw, 0.7, 0, 0.3), 300, 900);
                // A slower start makes the saw swell like a horn instead of clicking in.
                horn.attack = 0.08;
                return effect({vibrato(horn, 5, 0.15), glideTo(tone(0, 0.25, 100, Wave::Sine, 1, 0.08, 0.05), 40),
                    glideTo(tone(0.35, 0.25, 100, Wave::Sine, 1, 0.08, 0.05), 40)});
            }},
        {"TowerRewardExpand", K::Effect,
            [] {
                // The sweep ends at 0.3, exactly when the bell is struck; change one time and the
                // other must follow.
                return effectWith({lowpassGlide(noise(0, 0.3, 0.5, 0, 500, 0), 800, 6000)},
                    [](Track& t) { ring(t, 0.3, MidiToHz(96), {1, 2.0, 2.76}, 0.08, 0.5); });
            }},
        {"TowerWin", K::Effect,
            [] {
                // Filled by loops on its own Track, so it has to do the fade and the levelling
                // that effect would do.
                Track t;
                const double notes[] = {67, 72, 76};
                for (int i = 0; i < 3; ++i) {
                    // Short notes at 0, 0.13 and 0.26 with gaps between them. Equal ends keep the
                    // lowpass still.
                    t.Add(lowpassGlide(tone(i * 0.13, 0.1, MidiToHz(notes[i]), Wave::Saw, 0.5, 0, 0.04), 2500, 2500));
                }
                for (const double n : {72.0, 76.0, 79.0, 84.0}) {
                    // The full chord enters at 0.42, after the third short note has ended at 0.36.
                    Voice chord = lowpassGlide(tone(0.42, 0.9, MidiToHz(n), Wave::Saw, 0.35, 0, 0.35), 3000, 1500);
                    chord.attack = 0.02;
                    t.Add(vibrato(chord, 5.5, 0.12));
                }
                t.FadeOutTail(0.02);
                t.Normalize(EffectRms, EffectPeak);
                return t;
            }},
        {"TowerLose", K::Effect,
            [] {
                Track t;
                double at = 0;
                // Three notes falling by semitones at 0, 0.32 and 0.64. The loop leaves the time
                // at 0.96, where the long last note, one semitone lower still, begins.
                for (const double n : {67.0, 66.0, 65.0}) {
                    t.Add(duty(tone(at, 0.28, MidiToHz(n), Wave::Square, 0.5, 0, 0.04), 0.5));
                    at += 0.32;
                }
                t.Add(vibrato(duty(tone(at, 0.55, MidiToHz(64), Wave::Square, 0.5, 0.5, 0.2), 0.5), 6, 0.3));
                t.FadeOutTail(0.02);
                t.Normalize(EffectRms, EffectPeak);
                return t;
            }},
        {"RuneUpgrade", K::Effect,
            [] {
                // Both tones rise an octave and stay a fifth apart. The second starts 0.05 later
                // but is as much shorter, so they end together.
                return effect({vibrato(glideTo(tone(0, 0.7, 440, Wave::Sine, 0.7, 0, 0.2), 880), 7, 0.4),
                    vibrato(glideTo(tone(0.05, 0.65, 660, Wave::Triangle, 0.4, 0, 0.2), 1320), 7, 0.4)});
            }},
        {"TouchBuild", K::Effect,
            [] {
                // Two knocks 0.16 apart, each a short tone with a click of noise; the second is
                // slightly lower.
                return effect({glideTo(tone(0, 0.05, 520, Wave::Triangle, 1, 0.02, 0.01), 380),
                    noise(0, 0.03, 0.5, 2500, 300, 0.01), glideTo(tone(0.16, 0.05, 500, Wave::Triangle, 1, 0.02, 0.01), 360),
                    noise(0.16, 0.03, 0.5, 2500, 300, 0.01)});
            }},
        {"ThunderStun", K::Effect,
            [] {
                // The fast tremolo chops the bright noise into a crackle, and a dull rumble
                // follows at 0.05.
                return effect({tremolo(noise(0, 0.35, 0.9, 9000, 1500, 0.12), 31, 0.8),
                    lowpassGlide(noise(0.05, 0.5, 0.6, 0, 0, 0.2), 400, 120)});
            }},
        {"BossThunderMagic", K::Effect,
            [] {
                // Flash, crackle and rumble start at 0, 0.05 and 0.1; the rumble lasts longest, to
                // 1.3.
                return effect({noise(0, 0.08, 1, 10000, 800, 0.03), tremolo(noise(0.05, 0.4, 0.7, 6000, 1000, 0.15), 23, 0.7),
                    lowpassGlide(noise(0.1, 1.2, 0.9, 0, 0, 0.4), 500, 80)});
            }},
        {"BossEarthMagic", K::Effect,
            [] {
                return effect({tremolo(glideTo(tone(0, 1.3, 65, Wave::Saw, 0.6, 0.5, 0.2), 40), 9, 0.6),
                    lowpassGlide(noise(0, 1.3, 0.8, 0, 0, 0.5), 350, 90)});
            }},
        {"BossWindMagic", K::Effect,
            [] {
                // The fields are set by hand because noise takes no attack, release or highpass
                // end. Both cutoffs rise, moving the band from 300-900 up to 1500-3500.
                Voice wind = noise(0, 1.3, 0.9, 0, 0, 0);
                wind.attack = 0.3;
                wind.release = 0.3;
                wind.highpass = 300;
                wind.highpassEnd = 1500;
                wind.lowpass = 900;
                wind.lowpassEnd = 3500;
                return effect({tremolo(wind, 2.5, 0.6)});
            }},
        {"CoinResearchFail", K::Effect,
            [] {
                // Two falling notes with a gap of 0.04. The second starts lower, drops further and
                // dies away.
                return effect({duty(glideTo(tone(0, 0.22, 494, Wave::Square, 0.6, 0, 0.03), 440), 0.4),
                    duty(glideTo(tone(0.26, 0.32, 415, Wave::Square, 0.6, 0.3, 0.08), 311), 0.4)});
            }},
        {"DragonGrowl", K::Effect,
            [] {
                Voice growl = lowpassGlide(tone(0, 1.2, 75, Wave::Saw, 0.8, 0, 0.3), 500, 250);
                growl.attack = 0.15;
                // The pitch wobbles 7 times a second and the loudness 13 times, so the two do not
                // pulse in step and the growl stays rough.
                return effect({tremolo(vibrato(growl, 7, 1.2), 13, 0.5), lowpassGlide(noise(0, 1.2, 0.5, 0, 0, 0.6), 700, 200)});
            }},
        {"GoldDragonAOE", K::Effect,
            [] {
                return effectWith({lowpassGlide(noise(0, 0.8, 0.9, 0, 0, 0.3), 4000, 300),
                                      glideTo(tone(0, 0.6, 90, Wave::Sine, 0.8, 0.2, 0.1), 35)},
                    [](Track& t) { ring(t, 0.1, MidiToHz(88), {1, 1.5, 2.0, 3.0}, 0.2, 0.35); });
            }},
        {"GreenDragonAOE", K::Effect,
            [] {
                Track t;
                t.Add(tremolo(noise(0, 1.0, 0.8, 0, 2500, 0.5), 6, 0.4));
                for (int i = 0; i < 6; ++i) {
                    // Six blips over the hiss, starting at 300, 370 and 440 Hz and then the same
                    // again, each gliding to 700. The last starts at 0.8 and ends within the 1.0
                    // of noise.
                    t.Add(glideTo(tone(0.1 + i * 0.14, 0.08, 300 + 70 * (i % 3), Wave::Sine, 0.5, 0.03, 0.02), 700));
                }
                t.FadeOutTail(0.02);
                t.Normalize(EffectRms, EffectPeak);
                return t;
            }},
        {"BlueDragonAOE", K::Effect,
            [] {
                return effectWith({noise(0, 0.5, 0.8, 10000, 2500, 0.2)},
                    [](Track& t) { ring(t, 0, 2900, {1, 1.34, 1.93, 2.57, 3.41}, 0.25, 0.5); });
            }},
        {"BlueDragonSkill", K::Effect,
            [] {
                return effect({glideTo(tone(0, 0.6, 3200, Wave::Triangle, 0.6, 0.3, 0.1), 600),
                    noise(0, 0.6, 0.3, 12000, 4000, 0.3)});
            }},
        {"MeteoFlying", K::Effect,
            [] {
                // A long attack and a short release: the sound swells as if coming closer and then
                // stops abruptly.
                Voice whoosh = lowpassGlide(noise(0, 0.9, 0.9, 0, 0, 0), 600, 4500);
                whoosh.attack = 0.4;
                whoosh.release = 0.08;
                return effect({tremolo(whoosh, 11, 0.3)});
            }},
        {"MeteoExplosion", K::Effect,
            [] {
                // A short crack, a long blast that darkens from 2500 to 60, and a deep tone
                // sinking to 28 Hz.
                return effect({noise(0, 0.1, 1, 9000, 0, 0.04), lowpassGlide(noise(0, 1.2, 0.9, 0, 0, 0.4), 2500, 60),
                    glideTo(tone(0, 0.9, 70, Wave::Sine, 0.9, 0.35, 0.2), 28)});
            }},
        {"RedDragonSkill", K::Effect,
            [] {
                Voice roar = noise(0, 1.0, 0.9, 0, 200, 0);
                roar.attack = 0.1;
                roar.release = 0.2;
                // The top falls from 1800 to 600 while the highpass stays at 200, so the roar
                // closes down as it fades.
                roar.lowpass = 1800;
                roar.lowpassEnd = 600;
                return effect({tremolo(roar, 17, 0.5), vibrato(lowpassGlide(tone(0, 0.9, 90, Wave::Saw, 0.4, 0.4, 0.2), 600, 300), 6, 1)});
            }},
    };
    return book;
}

} // namespace Synth
