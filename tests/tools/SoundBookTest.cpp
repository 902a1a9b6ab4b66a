#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/audio/WavInfo.h"
#include "tools/synth/SoundBook.h"

namespace {

using Synth::Recipe;

double peak(const Synth::Track& track)
{
    double top = 0;
    for (const float s : track.Samples()) {
        top = std::max(top, static_cast<double>(std::abs(s)));
    }
    return top;
}

double rms(const Synth::Track& track)
{
    double sum = 0;
    for (const float s : track.Samples()) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(track.Samples().size()));
}

// The longest each kind of effect may ring: clicks stay short, payments and hits are quick, fanfares brief.
double longestFor(const std::string& name)
{
    static const std::set<std::string> clicks{"ButtonTouch", "ButtonClick", "TimeCount"};
    static const std::set<std::string> quick{"Payment", "TouchGold", "MonsterHit", "PunchAttack", "SwordAttack1",
        "SwordAttack2", "DefaultAttack", "BowAttack", "GunAttack", "MerchantAttack", "Turret", "TouchBuild"};
    if (clicks.contains(name)) {
        return 0.1;
    }
    if (quick.contains(name)) {
        return 0.4;
    }
    return 2.0;
}

TEST(SoundBook, EveryEffectIsShortCleanAndAsLoudAsTheOthers)
{
    for (const Recipe& recipe : Synth::SoundBook()) {
        if (recipe.kind != Recipe::Kind::Effect) {
            continue;
        }
        SCOPED_TRACE(recipe.name);
        const Synth::Track clip = recipe.make();
        EXPECT_LE(clip.Seconds(), longestFor(recipe.name));
        EXPECT_LT(peak(clip), 0.891); // -1 dBFS
        // Within a factor of two of the common loudness, unless the peak limit held it back.
        EXPECT_GT(rms(clip), 0.06);
        EXPECT_LT(rms(clip), 0.2);
        // Silent at both ends, so it neither clicks in nor out.
        EXPECT_LT(std::abs(clip.Samples().front()), 0.05);
        EXPECT_LT(std::abs(clip.Samples().back()), 0.01);
    }
}

TEST(SoundBook, TunesLoopWithoutASeamAndSitUnderTheEffects)
{
    int tunes = 0;
    for (const Recipe& recipe : Synth::SoundBook()) {
        if (recipe.kind != Recipe::Kind::Music) {
            continue;
        }
        SCOPED_TRACE(recipe.name);
        ++tunes;
        const Synth::Track tune = recipe.make();
        EXPECT_TRUE(tune.IsLoop());
        EXPECT_GT(tune.Seconds(), 8);
        EXPECT_LT(peak(tune), 0.6);
        EXPECT_LT(rms(tune), 0.1);
        // The jump from the last sample to the first is no bigger than the largest step within the tune.
        double largestStep = 0;
        const auto& s = tune.Samples();
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, static_cast<double>(std::abs(s[i] - s[i - 1])));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    }
    EXPECT_EQ(tunes, 4);
}

TEST(SoundBook, ClipsAreWaveFilesOfTheirLength)
{
    for (const Recipe& recipe : Synth::SoundBook()) {
        SCOPED_TRACE(recipe.name);
        const Synth::Track clip = recipe.make();
        const Platform::WavInfo info = Platform::WavInfo::Read(Synth::WavBytes(clip));
        EXPECT_EQ(info.sampleRate, Synth::SampleRate);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.frames, static_cast<std::int64_t>(clip.Samples().size()));
    }
}

} // namespace
