/*
 * Pins down the byte format of QMBinaryStream and the position rules of the MemoryStream under it.
 * Both share one position: values go in through the binary layer, the stream is sought back to 0,
 * and the reads then have to follow the order and types of the writes, as the bytes carry no type
 * marks.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMBinaryStream.h"

using namespace QMModel;

using ByteList = std::vector<std::uint8_t>;

TEST(QMBinaryStream, WritesLittleEndianAndReadsItBack)
{
    MemoryStream stream;
    QMBinaryStream binary(stream);
    binary.Write(std::int32_t{0x01020304});
    binary.Write(std::int32_t{-2});
    binary.Write(std::int64_t{0x0102030405060708});
    binary.Write(1.0f);
    binary.Write(-2.0);

    // 4 + 4 + 8 + 4 + 8 = 28 bytes. -2 is 0xFFFFFFFE, 1.0f is 0x3F800000 and -2.0 is
    // 0xC000000000000000, each with its low byte first.
    EXPECT_EQ(stream.Bytes(),
        (ByteList{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00,
            0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0xC0}));

    stream.Seek(0);
    EXPECT_EQ(binary.ReadInt32(), 0x01020304);
    EXPECT_EQ(binary.ReadInt32(), -2);
    EXPECT_EQ(binary.ReadInt64(), 0x0102030405060708);
    EXPECT_EQ(binary.ReadSingle(), 1.0f);
    EXPECT_EQ(binary.ReadDouble(), -2.0);
    EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(QMBinaryStream, ExtremesAndSpecialFloatsKeepTheirBits)
{
    MemoryStream stream;
    QMBinaryStream binary(stream);
    const float nan = std::bit_cast<float>(0x7FC01234u);
    binary.Write(std::numeric_limits<std::int64_t>::min());
    binary.Write(-0.0f);
    binary.Write(nan);
    binary.Write(-std::numeric_limits<double>::infinity());
    stream.Seek(0);
    EXPECT_EQ(binary.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    // Compared as bits, because -0.0f equals 0.0f and a NaN does not even equal itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(binary.ReadSingle()), 0x80000000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(binary.ReadSingle()), 0x7FC01234u);
    EXPECT_EQ(binary.ReadDouble(), -std::numeric_limits<double>::infinity());
}

TEST(QMBinaryStream, ShortReadsFailWithoutMoving)
{
    MemoryStream stream(ByteList{1, 2, 3});
    QMBinaryStream binary(stream);
    EXPECT_THROW(binary.ReadInt32(), StreamError);
    // Three bytes are there and four are wanted: the failed read must not use up any of them.
    EXPECT_EQ(stream.Position(), 0u);
    EXPECT_THROW(binary.ReadInt64(), StreamError);
    stream.Seek(10);
    // Position 10 is past the 3 bytes; the count has to stop at 0, where an unsigned 3 - 10 would
    // wrap round.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_THROW(binary.ReadSingle(), StreamError);
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros)
{
    MemoryStream stream;
    stream.Write(ByteList{9});
    stream.Seek(4);
    stream.Write(ByteList{7, 7});
    stream.Seek(1);
    stream.Write(ByteList{5});
    // The gap at 1 to 3 is zeroed first, then the 5 replaces index 1 without cutting off what
    // follows.
    EXPECT_EQ(stream.Bytes(), (ByteList{9, 5, 0, 0, 7, 7}));
    EXPECT_EQ(stream.Position(), 2u);
}
