/*
 * Turns one reward key and its value into a change of the saved records and the text that tells of
 * it. Handle splits the key and lets the first part pick store, stat or captain; part count, store
 * type and value are checked before the chosen method runs, so a key refused there has changed
 * nothing. stat and captain both end in raiseOrAdd, while store works on the lands and then
 * notifies the land store's stakeholders.
 */
#include "services/RewardKeyHandler.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "data/LandStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "platform/text/StringFormat.h"
#include "services/RewardNumbers.h"
#include "town/LandStoreModel.h"

namespace Model {
namespace {

// Empty parts are kept and the rest after the last '_' is always added, so parts[0] exists even
// for an empty key. "Stat_2_armor_add" gives four parts.
std::vector<std::string> split(const std::string& key)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = key.find('_'); at != std::string::npos; at = key.find('_', start)) {
        parts.push_back(key.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(key.substr(start));
    return parts;
}

int storeType(const std::string& text)
{
    int type = -1;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, type);
    // The whole text has to be a number in range: "3x" stops before the end, and "-1" parses but
    // is negative, so both throw.
    if (error != std::errc() || stop != end || type < 0 || type >= HeroModel::ValorkeepCount) {
        throw std::invalid_argument("no store type " + text);
    }
    return type;
}

std::int64_t number(const QMModel::JsonValue& value)
{
    const std::optional<std::int64_t> read = RewardNumbers::Read(value);
    if (!read) {
        throw std::invalid_argument("the value is no number");
    }
    return *read;
}

void needParts(const std::vector<std::string>& parts, std::size_t count)
{
    if (parts.size() < count) {
        throw std::invalid_argument("too few parts");
    }
}

// "set" raises to the value, and only a raise writes a line; "add" always adds.
std::string raiseOrAdd(QMModel::SecValueInt32& level, const std::string& operation, std::int32_t value,
    const std::string& label, const char* setLine)
{
    // Callers let only "set" and "add" through, as any other word would fall to the add below.
    // With value 5, "set" takes level 3 to 5 and leaves level 7 alone.
    if (operation == "set") {
        if (level.Value() >= value) {
            return {};
        }
        level.SetValue(value);
        return label + Platform::StringFormat::Format(setLine, {value});
    }
    // Adding 5 to level 3 gives 8; the line names the 5 added, not the new level.
    level.SetValue(CheckedMath::Add(level.Value(), value));
    return label + Platform::StringFormat::Format(" 보너스 : {0}\n", {value});
}

} // namespace

std::string RewardKeyHandler::Handle(const std::string& key, const QMModel::JsonValue& value)
{
    const std::vector<std::string> parts = split(key);
    if (parts[0] == "Store") {
        needParts(parts, 3);
        return store(storeType(parts[1]), parts[2], number(value));
    }
    if (parts[0] == "Stat") {
        needParts(parts, 4);
        return stat(storeType(parts[1]), parts[2], parts[3], RewardNumbers::Saturate32(number(value)));
    }
    if (parts[0] == "Captain") {
        needParts(parts, 3);
        return captain(parts[1], parts[2], RewardNumbers::Saturate32(number(value)));
    }
    return {};
}

std::string RewardKeyHandler::store(int type, const std::string& operation, std::int64_t seconds)
{
    // Checked before the lands are touched, since the branches below take everything but "set" for
    // an add.
    if (operation != "set" && operation != "add") {
        throw std::invalid_argument("no store operation " + operation);
    }
    LandStatus& lands = LandStatus::Instance();
    int holding = -1;
    bool building = false;
    for (int i = 0; i < lands.Count(); ++i) {
        Land& land = lands.getLand(i);
        // A store still under construction counts as held, so "set" finishes it instead of opening
        // another land. Lands not yet opened are passed over whatever store they name.
        if (land.getState() != Land::State::NotOpend && land.Store() == type) {
            holding = i;
            building = building || land.getState() == Land::State::UnderContruction;
        }
    }
    const std::string name = HeroModel::Instance().getDefaultData(type).StoreName();
    std::string line;
    if (operation == "set") {
        if (holding < 0) {
            // "set" makes no use of the seconds; its value only has to be readable as a number.
            lands.SetLandForce(lands.OpenLand(), type);
            line = Platform::StringFormat::Format("{0}상점 건설완료!\n", {name});
        } else if (building) {
            lands.getLand(holding).setState(Land::State::Store);
        }
    } else {
        if (holding < 0) {
            lands.BuyStoreOnNewLand(type);
            // The store goes to the first empty land, which need not be the new one.
            holding = lands.FindStoreIndex(type);
        }
        // Both paths meet here, so a store just bought gets the seconds as well as one already
        // held.
        lands.getLand(holding).doConstruction(static_cast<float>(seconds));
        line = Platform::StringFormat::Format("{0}상점 건설시간 보너스 {1}초!\n", {name, seconds});
    }
    LandStoreModel::Instance().CallLandStoreStakeholders();
    return line;
}

std::string RewardKeyHandler::stat(int type, const std::string& stat, const std::string& operation, std::int32_t value)
{
    if (operation != "set" && operation != "add") {
        throw std::invalid_argument("no store stat operation " + operation);
    }
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    const std::string name = HeroModel::Instance().getDefaultData(type).StoreName();
    if (stat == "weapon") {
        return raiseOrAdd(store.WeaponLV, operation, value, name + " 공격력 ", "= {0}\n");
    }
    if (stat == "armor") {
        return raiseOrAdd(store.ArmorLV, operation, value, name + " 체력 ", "= {0}\n");
    }
    if (stat == "craftmanship") {
        return raiseOrAdd(store.CraftmanshipLV, operation, value, name + " 추가 공격력 레벨 ", "= {0}\n");
    }
    throw std::invalid_argument("no store stat " + stat);
}

std::string RewardKeyHandler::captain(const std::string& stat, const std::string& operation, std::int32_t value)
{
    SuperHero& captain = SuperHeroStatus::Instance().Get();
    QMModel::SecValueInt32* level = stat == "weapon" ? &captain.ATTLevel
        : stat == "armor"                            ? &captain.HPLevel
        : stat == "shield"                           ? &captain.DEFLevel
                                                     : nullptr;
    if (level == nullptr) {
        throw std::invalid_argument("no captain stat " + stat);
    }
    // An unknown operation gives an empty line here, where store and stat throw. The stat is
    // checked first, so a wrong stat throws whatever the operation.
    if (operation != "set" && operation != "add") {
        return {};
    }
    // The last arm can stand for "shield" untested, because the null check above has turned away
    // every other stat.
    const char* const label = stat == "weapon" ? "캡틴 공격력 레벨"
        : stat == "armor"                      ? "캡틴 체력 레벨"
                                               : "캡틴 방어력 레벨";
    return raiseOrAdd(*level, operation, value, label, " = {0}\n");
}

} // namespace Model
