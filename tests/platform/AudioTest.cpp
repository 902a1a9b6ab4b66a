/*
 * Checks the WAV header reader and the audio backend that records its calls, using files put
 * together in memory. The wav helper writes a complete header from a WavShape whose defaults make
 * a valid file, so a test changes only the fields it is about. The recording test opens its
 * channels with such files and then reads the events back in call order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/audio/WavInfo.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& out, const std::string& tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

// Least significant byte first, as RIFF requires: 22050 is 0x5622 and comes out as 22 56 00 00.
void put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void put16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The defaults describe 16-bit mono PCM with four samples. A test that changes dataBytes must
// change declaredData too, unless the mismatch is the point.
struct WavShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;
    std::uint32_t sampleRate = 22050;
    std::uint32_t dataBytes = 8;
    // The data chunk's declared size, when it should lie.
    std::uint32_t declaredData = 8;
};

Bytes wav(const WavShape& shape)
{
    Bytes out;
    put(out, "RIFF");
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    put32(out, 36 + shape.dataBytes);
    put(out, "WAVEfmt ");
    put32(out, 16);
    put16(out, shape.format);
    put16(out, shape.channels);
    put32(out, shape.sampleRate);
    // Bytes per second and, next but one, bytes per frame assume two-byte samples whatever bits
    // says, so the 8-bit case differs from a good file in the bits field alone.
    put32(out, shape.sampleRate * 2 * shape.channels);
    put16(out, static_cast<std::uint16_t>(2 * shape.channels));
    put16(out, shape.bits);
    put(out, "data");
    put32(out, shape.declaredData);
    // Appends the real number of sample bytes, all zero, independently of the size declared just
    // above.
    out.resize(out.size() + shape.dataBytes, 0);
    return out;
}

TEST(WavInfo, ReadsTheFormatAndLengthOfAPcmFile)
{
    // Two channels of two bytes make a four-byte frame, so 8 data bytes hold 2 frames.
    const Platform::WavInfo info = Platform::WavInfo::Read(wav({.channels = 2, .dataBytes = 8, .declaredData = 8}));
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, 2);
}

TEST(WavInfo, RefusesWhatIsNotASixteenBitPcmFile)
{
    const Bytes good = wav({});
    // Each case spoils one thing. The sample rate 0xffffa9dd is 4294945245, beyond the largest
    // 32-bit int. The cut at 36 keeps the 12-byte RIFF header and the 24-byte format chunk and
    // ends right before the data tag.
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"empty", {}},
        {"not RIFF", Bytes(good.begin() + 4, good.end())},
        {"float samples", wav({.format = 3})},
        {"8-bit samples", wav({.bits = 8})},
        {"no channels", wav({.channels = 0})},
        {"no sample rate", wav({.sampleRate = 0})},
        {"a sample rate beyond int", wav({.sampleRate = 0xffffa9dd})},
        {"data longer than the file", wav({.dataBytes = 8, .declaredData = 4000})},
        {"cut before the data", Bytes(good.begin(), good.begin() + 36)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Platform::WavInfo::Read(bytes), Platform::AudioError);
    }
}

TEST(RecordingAudio, RecordsEachChannelsClipVolumeAndLoop)
{
    Platform::RecordingAudio audio;
    const int music = audio.OpenChannel("Sound/bgm1", wav({}));
    const int click = audio.OpenChannel("Sound/ButtonClick", wav({}));
    EXPECT_NE(music, click);
    audio.Play(music, 0.3f, true);
    audio.Play(click, 1.5f, false);
    audio.Stop(music);
    // Channel 99 was not opened, so this call leaves no event: two opens, two plays and one stop
    // give the five counted below.
    audio.Play(99, 1, false);
    using Kind = Platform::RecordingAudio::Event::Kind;
    const auto& events = audio.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[2].kind, Kind::Play);
    EXPECT_EQ(events[2].clip, "Sound/bgm1");
    EXPECT_FLOAT_EQ(events[2].volume, 0.3f);
    EXPECT_TRUE(events[2].loop);
    // The requested 1.5 is recorded as 1, the upper limit of the volume.
    EXPECT_FLOAT_EQ(events[3].volume, 1.0f);
    EXPECT_EQ(events[4].kind, Kind::Stop);
    EXPECT_THROW(audio.OpenChannel("bad", Bytes{1, 2, 3}), Platform::AudioError);
}

} // namespace
