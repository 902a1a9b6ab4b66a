/*
 * Turns the reply's raids into four records and looks up each type's strings in one table. The
 * type's number indexes both the table and m_raids, so both must keep the order of the enum. Each
 * record notes the time it was made, and its remaining seconds are worked out from that at each
 * call.
 */
#include "raid/record/WorldRaid.h"

#include <algorithm>
#include <stdexcept>

#include "data/text/LanguageFreeText.h"
#include "framework/model/Util.h"
#include "raid/record/Response.h"

namespace Model {
namespace {

// The name is also the key under which the raid stands in the reply.
struct Kind {
    const char* name;
    const char* button;
    const char* entrance;
    const char* dragonKey;
};

// Row 0 is the green dragon and row 3 the gold one, whose strings use "ydragon".
constexpr std::array<Kind, WorldRaid::NUMBER_OF_RAID> Kinds{{
    {"gdragon", "ui_world_btn_gdragon", "ui_world_gdragon", "WorldRaidGDragon"},
    {"bdragon", "ui_world_btn_bdragon", "ui_world_bdragon", "WorldRaidBDragon"},
    {"rdragon", "ui_world_btn_rdragon", "ui_world_rdragon", "WorldRaidRDragon"},
    {"ydragon", "ui_world_btn_ydragon", "ui_world_ydragon", "WorldRaidYDragon"},
}};

const Kind& kind(int type)
{
    if (type < 0 || type >= WorldRaid::NUMBER_OF_RAID) {
        throw std::invalid_argument("No raid of type " + std::to_string(type));
    }
    return Kinds[static_cast<std::size_t>(type)];
}

} // namespace

const char* WorldRaid::Name(int type)
{
    return kind(type).name;
}

const char* WorldRaid::BtnSpriteName(int type)
{
    return kind(type).button;
}

const char* WorldRaid::EntranceSpriteName(int type)
{
    return kind(type).entrance;
}

const char* WorldRaid::DragonNameKey(int type)
{
    return kind(type).dragonKey;
}

std::string WorldRaid::DragonName(int type)
{
    return LanguageFreeText(kind(type).dragonKey).Get();
}

// Members initialise in declaration order, so m_info already holds the map when the reads below
// use it. For "calc" the key's presence counts, whatever its value.
WorldRaid::Raid::Raid(Type type, QMModel::JsonMap info)
    : pivotTime(QMModel::Util::GetTickCount())
    , m_info(std::move(info))
    , m_type(type)
    , m_hasReward(RaidJson::Int(m_info, "has_reward"))
    , m_remainSec(RaidJson::Int(m_info, "remain_sec"))
    , m_bIsCalculating(RaidJson::Has(m_info, "calc"))
{
}

std::int32_t WorldRaid::Raid::RemainSec() const
{
    if (m_remainSec <= 0) {
        return 0;
    }
    // With 90 s sent and 12700 ticks passed, the division gives 12 and 78 s remain.
    const std::int64_t passed = QMModel::Util::TicksSince(pivotTime) / 1000;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, m_remainSec - passed));
}

WorldRaid::Raid WorldRaid::makeRaid(const QMModel::JsonMap& raids, Type type)
{
    return Raid(type, RaidJson::RequireObject(raids, Name(static_cast<int>(type))));
}

WorldRaid::WorldRaid(const QMModel::JsonMap& raids)
    : m_curInfo(raids)
    , m_raids{makeRaid(raids, Type::GREEN_DRAGON), makeRaid(raids, Type::BLUE_DRAGON),
          makeRaid(raids, Type::RED_DRAGON), makeRaid(raids, Type::GOLD_DRAGON)}
{
    // Chosen once, at construction; the current raid stays the same after its time runs out.
    for (const Raid& raid : m_raids) {
        if (raid.RemainSec() > 0) {
            m_curRaidType = raid.GetType();
        }
    }
}

WorldRaid::Raid& WorldRaid::GetRaid(Type type)
{
    (void)kind(static_cast<int>(type));
    // An enum value cast from an integer can lie outside 0..3, so kind must throw before this
    // indexing.
    return m_raids[static_cast<std::size_t>(type)];
}

const WorldRaid::Raid& WorldRaid::GetRaid(Type type) const
{
    (void)kind(static_cast<int>(type));
    return m_raids[static_cast<std::size_t>(type)];
}

} // namespace Model
