/*
 * Damages the saved bytes of thirteen record types and checks how loading them fails. Each type is
 * filled a little, saved and wrapped in an image that can load bytes into a new record of the same
 * type. One test cuts the image at each length, the other overwrites one byte at a time, and
 * StreamError is the one exception that loading may raise.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StatisticsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

// Hides the record type behind a function, so that images of different records fit in one vector
// and share the same loops.
struct Image {
    std::string record;
    ByteList bytes;
    // Loads the bytes into a fresh record; false when the record refused them.
    std::function<bool(QMModel::MemoryStream&)> load;
};

// The fill function makes the saved bytes differ from those of an untouched record. The loader
// captures nothing and builds its own record on each call, so a failed load cannot affect the next
// one.
template <class Record> Image imageOf(const std::string& name, const std::function<void(Record&)>& fill)
{
    auto record = MakeRecord<Record>();
    fill(*record);
    return {
        name, SavedBytes(*record), [](QMModel::MemoryStream& stream) { return MakeRecord<Record>()->Load(stream, 3); }};
}

std::vector<Image> images()
{
    // A new record type needs a line here to take part in both tests.
    return {
        imageOf<CommonStatus>("CommonStatus", [](auto& r) { r.UUID = "id-1"; }),
        imageOf<ZadaradeveStatus>("ZadaradeveStatus", [](auto& r) { r.getSSClassStatus(24)->Open(); }),
        imageOf<LandStatus>("LandStatus", [](auto& r) { r.BuyStoreOnNewLand(3, 5); }),
        imageOf<RoadStatus>("RoadStatus", [](auto& r) { r.InitAsFirstPlay(2); }),
        imageOf<DungeonDecoStatus>("DungeonDecoStatus", [](auto& r) { r.PlaceItem(DungeonDecoStatus::Items::Stun); }),
        imageOf<SuperHeroStatus>("SuperHeroStatus", [](auto& r) { r.Upgrade(CaptainCostume::Poor); }),
        imageOf<BuffStatus>("BuffStatus", [](auto& r) { r.ApplyBuff(BuffStatus::Type::AUTO_TOUCH, 5); }),
        imageOf<PackageStatus>("PackageStatus", [](auto& r) { r.Set(PackageItem::PKG_No5_Gold); }),
        imageOf<AchievementStatus>("AchievementStatus", [](auto& r) { r.AchievementsLevel.resize(4); }),
        imageOf<StatisticsStatus>("StatisticsStatus", [](auto& r) { r.RecordHistory(); }),
        imageOf<ObjectsStatus>("ObjectsStatus", [](auto& r) { r.BossMonsterWaitingTime.SetValue(7); }),
        imageOf<BattleTowerStatus>("BattleTowerStatus", [](auto& r) { r.Clear(3); }),
        imageOf<CoinResearchStatus>("CoinResearchStatus", [](auto& r) { r.LevelUp(CoinResearch::TouchGold); }),
    };
}

} // namespace

// A save cut short anywhere, as after a crash in mid-write, fails as a short read and never reads past the end.
TEST(RecordDamage, EveryTruncatedImageIsAShortRead)
{
    for (const Image& image : images()) {
        {
            // The whole image must load and be used up first. If trailing bytes were left unread,
            // cutting them off would cause no error and the loop below would fail for the wrong
            // reason.
            QMModel::MemoryStream whole(image.bytes);
            ASSERT_TRUE(image.load(whole)) << image.record;
            EXPECT_EQ(whole.Remaining(), 0u) << image.record;
        }
        // Runs from the empty stream to one byte short of the full image, so an image of 16 bytes
        // is cut 16 times.
        for (std::size_t length = 0; length < image.bytes.size(); ++length) {
            QMModel::MemoryStream cut(ByteList(image.bytes.begin(), image.bytes.begin() + length));
            EXPECT_THROW(image.load(cut), QMModel::StreamError) << image.record << " cut at " << length;
        }
    }
}

// Any single damaged byte either loads, is refused or is a clean stream error.
TEST(RecordDamage, DamagedBytesNeverEscapeAsAnotherError)
{
    for (const Image& image : images()) {
        for (std::size_t at = 0; at < image.bytes.size(); ++at) {
            // In the highest byte of a signed 32-bit count, 0x7F gives a huge positive number and
            // 0xFF a negative one, while 0x00 can shrink a value or a length.
            for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
                // Starts from the intact bytes each time, so that exactly one position is damaged.
                ByteList damaged = image.bytes;
                damaged[at] = value;
                QMModel::MemoryStream stream(damaged);
                try {
                    // The result is ignored since both answers are allowed. An exception of
                    // another type is not caught here and fails the test.
                    image.load(stream);
                } catch (const QMModel::StreamError&) {
                }
            }
        }
    }
}
