// Every saved record of the game reads its bytes as outside input (a damaged save, a cloud download): any bytes
// must load or fail with a stream error, without touching memory they do not own, leaking or looping; and what
// loads must save, load again and save to the same bytes, so that a save read back is never a different state.
// Input: a byte choosing the record, a byte choosing the global version the image was written with (1 to 3),
// then the record's bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/DecorationStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StatisticsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "platform/log/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Model::DataManager;

// A fresh record as its holder makes it, apart from the one the game uses.
template <class Record> std::unique_ptr<QMModel::Status> make()
{
    auto record = std::make_unique<Record>();
    record->Initialize();
    return record;
}

struct Kind {
    std::function<std::unique_ptr<QMModel::Status>()> make;
    // The decoration record saves the live planes, not what it loaded, so only its load is fuzzed.
    bool roundTrips = true;
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {make<Model::CommonStatus>},
        {make<Model::ZadaradeveStatus>},
        {make<Model::LandStatus>},
        {make<Model::DecorationStatus>, false},
        {make<Model::AchievementStatus>},
        {make<Model::StatisticsStatus>},
        {make<Model::SuperHeroStatus>},
        {make<Model::BuffStatus>},
        {make<Model::RoadStatus>},
        {make<Model::DungeonDecoStatus>},
        {make<Model::PackageStatus>},
        {make<Model::ObjectsStatus>},
        {make<Model::BattleTowerStatus>},
        {make<Model::CoinResearchStatus>},
    };
    return all;
}

Bytes saved(QMModel::Status& record)
{
    QMModel::MemoryStream stream;
    record.Save(stream);
    return stream.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const Kind& kind = kinds()[data[0] % kinds().size()];
    const std::int32_t version = 1 + data[1] % DataManager::SaveVersion;
    const auto record = kind.make();
    QMModel::MemoryStream input(Bytes(data + 2, data + size));
    try {
        if (!record->Load(input, version)) {
            return 0;
        }
    } catch (const QMModel::StreamError&) {
        return 0;
    }
    if (!kind.roundTrips) {
        return 0;
    }
    // Saved at the newest layout, which the current version reads.
    const Bytes first = saved(*record);
    const auto again = kind.make();
    QMModel::MemoryStream stream(first);
    if (!again->Load(stream, DataManager::SaveVersion) || stream.Remaining() != 0 || saved(*again) != first) {
        __builtin_trap();
    }
    return 0;
}
