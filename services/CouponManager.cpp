/*
 * Turns a flat map of reward keys into changes to the saved records and a text describing them.
 * Parse or SetRewards fills the map, then Apply checks every numeric key and runs the steps in a
 * fixed order: wallet, tickets, buffs, tower keys with runes and soul stones, then packages. Each
 * step appends its lines to the shared message and changes records only when its flag is set, so a
 * preview and a real grant follow the same path. A real grant also hands every key to
 * RewardKeyHandler and saves at the end.
 */
#include "services/CouponManager.h"

#include <array>
#include <exception>
#include <string_view>
#include <tuple>
#include <utility>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/link/IPackageGrantLink.h"
#include "data/text/LanguageFreeText.h"
#include "data/text/TextManager.h"
#include "heroes/CheckedMath.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"
#include "services/RewardKeyHandler.h"
#include "services/RewardNumbers.h"

namespace Model {
namespace {

using Platform::StringFormat;

// Made once, at first use, and read in the current language each time.
struct Labels {
    LanguageFreeText Gold{"Gold"};
    LanguageFreeText Gem{"MagicStone"};
    LanguageFreeText Fame{"Fame"};
    LanguageFreeText Dust{"MagicDust"};
    LanguageFreeText Coin{"Coin"};
    LanguageFreeText worldRaidTicket{"WorldRaidTicket"};
    LanguageFreeText normTicket{"CouponNormalGembleTicket"};
    LanguageFreeText goldTicket{"CouponGoldGembleTicket"};
    LanguageFreeText diaTicket{"CouponDiamondGembleTicket"};
    LanguageFreeText buffTouchGold{"CouponBuffTouchGold"};
    LanguageFreeText buffShopGold{"CouponBuffShopGold"};
    LanguageFreeText buffHeroDamage{"CouponBuffHeroDamage"};
    LanguageFreeText buffHeroBarrier{"CouponBuffHeroBarrier"};
    LanguageFreeText buffAutoTouch{"CouponBuffAutoTouch"};
    LanguageFreeText buffSafeStore{"ShopBuffSafeStore"};
    LanguageFreeText dur{"ShopDuration"};
    LanguageFreeText towerKey{"CouponTowerKey"};
    LanguageFreeText rune{"CouponRune"};
    LanguageFreeText soulStone{"CouponSoulStone"};
};

// Building the texts on the first call keeps them out of static initialization, whose order across
// source files is not fixed.
Labels& labels()
{
    static Labels made;
    return made;
}

// Every key of the fixed steps that carries a number, in step order.
constexpr std::array<std::string_view, 42> NumberKeys = {"gold_set", "gold_add", "gold_level", "gold_tower", "gem_set",
    "gem_add", "gem_level", "gem_tower", "fame_set", "fame_add", "fame_level", "fame_tower", "coin_add", "coin_level",
    "coin_tower", "raid_ticket_add", "raid_ticket_level", "raid_ticket_tower", "dust_set", "dust_add",
    "norm_gemble_ticket_set", "norm_gemble_ticket_add", "gold_gemble_ticket_set", "gold_gemble_ticket_add",
    "dia_gemble_ticket_set", "dia_gemble_ticket_add", "buff_touch_gold", "buff_shop_gold", "buff_hero_damage",
    "buff_hero_barrier", "buff_auto_touch", "buff_safe_store", "tower_key_add", "tower_key_level", "tower_key_tower",
    "rune_set", "rune_add", "rune_level", "rune_tower", "soul_add", "soul_level", "soul_tower"};

// Ties a reward key to the package it grants and to the text key of its displayed name. The
// reward's value is not read: the key's presence alone grants the package.
struct PackageKey {
    const char* key;
    PackageItem item;
    const char* name;
};

constexpr std::array<PackageKey, 14> PackageKeys = {{
    {"package_challenge1", PackageItem::PKG_No3_Challenge, "PKG_No3_Challenge"},
    {"package_challenge2", PackageItem::PKG_No3_Challenge_2, "PKG_No3_Challenge_2"},
    {"package_challenge3", PackageItem::PKG_No3_Challenge_3, "PKG_No3_Challenge_3"},
    {"package_no7.1", PackageItem::PKG_No7_UniqueHero1, "PKG_No7_Unique_Name"},
    {"package_no7.2", PackageItem::PKG_No7_UniqueHero2, "PKG_No7.1_Unique_Name"},
    {"package_no7.3", PackageItem::PKG_No7_UniqueHero3, "PKG_No7.2_Unique_Name"},
    {"package_no7.4", PackageItem::PKG_No7_UniqueHero4, "PKG_No7.3_Unique_Name"},
    {"package_no7.5", PackageItem::PKG_No7_UniqueHero5, "PKG_No7.4_Unique_Name"},
    {"package_no7.6", PackageItem::PKG_No7_UniqueHero6, "PKG_No7.5_Unique_Name"},
    {"package_touchgold.1", PackageItem::PKG_TouchGold1, "PKG_TouchGold1"},
    {"package_touchgold.2", PackageItem::PKG_TouchGold2, "PKG_TouchGold2"},
    {"package_touchgold.3", PackageItem::PKG_TouchGold3, "PKG_TouchGold3"},
    {"package_touchgold.4", PackageItem::PKG_TouchGold4, "PKG_TouchGold4"},
    {"package_touchgold.5", PackageItem::PKG_TouchGold5, "PKG_TouchGold5"},
}};

// The sum goes through CheckedMath because a plain signed addition that overflows is undefined in
// C++.
void addTo(QMModel::SecValueInt64& holder, std::int64_t amount)
{
    holder.SetValue(CheckedMath::Add(holder.Value(), amount));
}

// Widens to 64 bits before adding, then brings the sum back into the 32-bit range. A holder at
// 2,000,000,000 given 500,000,000 reaches 2,500,000,000 and is stored as 2,147,483,647.
void addTo(QMModel::SecValueInt32& holder, std::int64_t amount)
{
    holder.SetValue(RewardNumbers::Saturate32(CheckedMath::Add(std::int64_t{holder.Value()}, amount)));
}

// Builds one line that ends in a line break, with thousands grouped: a label reading Gold and an
// amount of 12500 give "Gold : 12,500". Apply later removes the break after the last line.
std::string amountLine(LanguageFreeText& label, std::int64_t amount, const char* pattern = "{0} : {1:#,###}\n")
{
    return StringFormat::Format(pattern, {label.Get(), amount});
}

// The package's own name on one line: the shop's texts break long names.
std::string packageName(const char* key)
{
    // A name with no text falls back to its key, so the package still gets a line.
    std::string name = TextManager::Instance().Find(key).value_or(key);
    for (char& c : name) {
        c = c == '\n' ? ' ' : c;
    }
    return name;
}

} // namespace

bool CouponManager::Parse(std::string_view reply)
{
    // The message goes first, so no description from an earlier reply can survive, whether or not
    // this one parses.
    m_message.clear();
    try {
        m_rewards = QMModel::Util::parseJson(reply);
        return true;
    } catch (const std::exception& e) {
        // Without this, a failed parse would leave the previous reply's keys in place for a later
        // Apply.
        m_rewards.clear();
        Platform::Log::Warning(std::string("CouponManager : the reward reply cannot be read: ") + e.what());
        return false;
    }
}

void CouponManager::SetRewards(Rewards rewards)
{
    m_rewards = std::move(rewards);
    m_message.clear();
}

// Keeps three cases apart: an absent key is 0, an unreadable value is none, and a readable one is
// its number. Since absent and zero look alike here, the steps ask has() when they must tell them
// apart.
std::optional<std::int64_t> CouponManager::GetValueBase(
    const Rewards& rewards, const std::string& key, Translate translate)
{
    const auto found = rewards.find(key);
    if (found == rewards.end()) {
        return 0;
    }
    const std::optional<std::int64_t> read = RewardNumbers::Read(found->second);
    if (!read) {
        return std::nullopt;
    }
    return translate != nullptr ? translate(*read) : *read;
}

// Widening the floor before adding 1 avoids a 32-bit overflow. With a stored floor of 99 the
// factor is 100, so a value of 500 becomes 500 * 100 / 1000 = 50.
std::int64_t CouponManager::translateByLevel(std::int64_t v)
{
    const QMModel::SecValueInt32* floor = CommonStatus::DungeonFloor(0);
    return RewardNumbers::Scale(v, std::int64_t{floor->Value()} + 1);
}

// A LastClearFloor of 8 gives a factor of 10, so a value of 1000 becomes 10. At -1 the factor is
// still 1; from -2 down it drops below 1 and the result is 0.
std::int64_t CouponManager::translateByTower(std::int64_t v)
{
    const std::int64_t factor = std::int64_t{BattleTowerStatus::Instance().LastClearFloor.Value()} + 2;
    return factor < 1 ? 0 : RewardNumbers::Scale(v, factor);
}

// Reads without a translation, since only readability matters here. Absent keys read as 0 and
// pass. A numeric key added to the steps must also be added to NumberKeys; otherwise value() would
// quietly turn an unreadable one into 0.
std::optional<std::string> CouponManager::unreadableKey() const
{
    for (const std::string_view key : NumberKeys) {
        if (!GetValueBase(m_rewards, std::string(key))) {
            return std::string(key);
        }
    }
    return std::nullopt;
}

std::int64_t CouponManager::value(const std::string& key, Translate translate) const
{
    // Every value was read once before the first step.
    return GetValueBase(m_rewards, key, translate).value_or(0);
}

// Separates a group that is absent, which gets no line, from one whose sum is 0, which still
// counts as present. For example, gold_add 100 and gold_level 500 at a stored floor of 99, with no
// gold_tower, give 100 + 50 + 0 = 150.
std::optional<std::int64_t> CouponManager::amount(const std::string& group) const
{
    if (!has(group + "_add") && !has(group + "_level") && !has(group + "_tower")) {
        return std::nullopt;
    }
    return CheckedMath::Add(CheckedMath::Add(value(group + "_add"), value(group + "_level", &translateByLevel)),
        value(group + "_tower", &translateByTower));
}

std::string CouponManager::Apply(bool directApply)
{
    // Must stay ahead of the steps: they write to the records as they go and nothing here rolls
    // them back.
    if (const std::optional<std::string> key = unreadableKey()) {
        Platform::Log::Warning("CouponManager : the reward key " + *key + " holds no number; nothing was applied");
        return {};
    }
    wallet(directApply);
    tickets(directApply);
    buffs(directApply);
    towerKeysRunesAndSoulStones(directApply);
    packages(directApply);
    // This step has no preview mode, because the handler is called without an apply flag; a
    // description-only run therefore leaves out its text.
    if (directApply) {
        storesAndCaptain();
    }
    // Drops the line break after the last line. The check is needed because pop_back on an empty
    // string is undefined.
    if (!m_message.empty()) {
        m_message.pop_back();
    }
    // Saving follows the last step so that one save holds every grant.
    if (directApply) {
        if (DataManager* manager = DataManager::Instance()) {
            manager->SaveData();
        }
    }
    return m_message;
}

// For each currency the "_set" key runs before the added amounts, so additions land on top of the
// raised balance: 200 gold with gold_set 1000 and gold_add 50 ends at 1050.
void CouponManager::wallet(bool apply)
{
    CommonStatus& common = CommonStatus::Instance();
    Labels& text = labels();
    // Lifts a balance to a target and never lowers it. A holder at 500 with a target of 300 is
    // left alone and gets no line, as nothing would be gained.
    const auto raise
        = [&](const char* key, QMModel::SecValueInt64& holder, LanguageFreeText& label, const char* pattern) {
              if (!has(key)) {
                  return;
              }
              const std::int64_t target = value(key);
              if (holder.Value() < target) {
                  m_message += amountLine(label, target, pattern);
                  if (apply) {
                      holder.SetValue(target);
                  }
              }
          };
    // Takes an optional so that an absent group adds neither money nor a line.
    const auto add = [&](std::optional<std::int64_t> amount, QMModel::SecValueInt64& holder, LanguageFreeText& label) {
        if (!amount) {
            return;
        }
        m_message += amountLine(label, *amount);
        if (apply) {
            addTo(holder, *amount);
        }
    };
    raise("gold_set", common.Gold, text.Gold, "{0} : {1:#,###}\n");
    add(amount("gold"), common.Gold, text.Gold);
    raise("gem_set", common.MagicStone, text.Gem, "{0} : {1:#,###}\n");
    add(amount("gem"), common.MagicStone, text.Gem);
    raise("fame_set", common.Fame, text.Fame, "{0} : {1:#,###}\n");
    add(amount("fame"), common.Fame, text.Fame);
    add(amount("coin"), common.Coin, text.Coin);
    add(amount("raid_ticket"), common.WorldRaidTicket, text.worldRaidTicket);
    raise("dust_set", common.MagicDust, text.Dust, "{0} = {1:#,###}\n");
    // Dust is read directly rather than through amount(), which would also count level and tower
    // keys; only dust_set and dust_add apply to it.
    add(has("dust_add") ? std::optional(value("dust_add")) : std::nullopt, common.MagicDust, text.Dust);
}

void CouponManager::tickets(bool apply)
{
    CommonStatus& common = CommonStatus::Instance();
    Labels& text = labels();
    // The position in this array is the kind number passed to GembleTickets and SetGembleTicket,
    // so reordering the entries would pay the wrong tickets. The text is the key's prefix: "norm"
    // leads to norm_gemble_ticket_set and norm_gemble_ticket_add.
    const std::array<std::pair<const char*, LanguageFreeText*>, 3> kinds
        = {{{"norm", &text.normTicket}, {"gold", &text.goldTicket}, {"dia", &text.diaTicket}}};
    for (int kind = 0; kind < 3; ++kind) {
        const std::string group = std::string(kinds[kind].first) + "_gemble_ticket";
        LanguageFreeText& label = *kinds[kind].second;
        if (has(group + "_set")) {
            const std::int32_t target = RewardNumbers::Saturate32(value(group + "_set"));
            m_message += label.Get(target);
            // A count already at or above the target is kept: 5 tickets with a target of 3 stay 5.
            if (apply && common.GembleTickets(kind) < target) {
                common.SetGembleTicket(kind, target);
            }
        }
        if (has(group + "_add")) {
            const std::int32_t added = RewardNumbers::Saturate32(value(group + "_add"));
            m_message += label.Get(added);
            if (apply) {
                // Reads the count again after the "_set" key has been applied. From 2 tickets, a
                // set of 10 and an add of 3 end at 13.
                const std::int64_t now = common.GembleTickets(kind);
                common.SetGembleTicket(kind, RewardNumbers::Saturate32(CheckedMath::Add(now, std::int64_t{added})));
            }
        }
    }
}

void CouponManager::buffs(bool apply)
{
    Labels& text = labels();
    using Type = BuffStatus::Type;
    const std::array<std::tuple<const char*, Type, LanguageFreeText*>, 5> timed = {{
        {"buff_touch_gold", Type::TOUCH_GOLD_2X, &text.buffTouchGold},
        {"buff_shop_gold", Type::SHOP_GOLD_2X, &text.buffShopGold},
        {"buff_hero_damage", Type::HERO_DAMAGE_2x, &text.buffHeroDamage},
        {"buff_hero_barrier", Type::HERO_BARRIER, &text.buffHeroBarrier},
        {"buff_auto_touch", Type::AUTO_TOUCH, &text.buffAutoTouch},
    }};
    // The buff receives seconds, while the returned figure for the text is whole minutes, rounded
    // down: 3600 gives 60 and 90 gives 1.
    const auto grant = [&](const char* key, Type type) {
        const std::int64_t seconds = value(key);
        if (apply) {
            BuffStatus::Instance().ApplyBuff(type, static_cast<double>(seconds));
        }
        return seconds / 60;
    };
    for (const auto& [key, type, label] : timed) {
        if (has(key)) {
            m_message += label->Get(grant(key, type));
        }
    }
    // Kept out of the table because its line joins two texts, the buff's name and its duration,
    // where the others use a single label.
    if (has("buff_safe_store")) {
        const std::int64_t minutes = grant("buff_safe_store", Type::SAFE_STORE);
        m_message += StringFormat::Format("{0} {1}\n", {text.buffSafeStore.Get(), text.dur.Get(minutes)});
    }
}

void CouponManager::towerKeysRunesAndSoulStones(bool apply)
{
    CommonStatus& common = CommonStatus::Instance();
    Labels& text = labels();
    if (const std::optional<std::int64_t> amounted = amount("tower_key")) {
        // Narrowing before both the text and the grant makes them use the same figure.
        const std::int32_t keys = RewardNumbers::Saturate32(*amounted);
        m_message += text.towerKey.Get(keys);
        if (apply) {
            addTo(BattleTowerStatus::Instance().KeyQuantity, keys);
        }
    }
    // Runes count within the 32-bit range: a grant beyond it is the range's end, never a wrapped loss.
    if (has("rune_set")) {
        const std::int32_t runes = RewardNumbers::Saturate32(value("rune_set"));
        m_message += text.rune.Get(runes);
        if (apply) {
            // Replaces the count, and the summed rune keys below then add to it: rune_set 50 with
            // rune_add 5 ends at 55 from any starting count.
            common.Rune.SetValue(runes);
        }
    }
    if (const std::optional<std::int64_t> runes = amount("rune")) {
        const std::int32_t added = RewardNumbers::Saturate32(*runes);
        m_message += text.rune.Get(added);
        if (apply) {
            common.Rune.SetValue(RewardNumbers::Saturate32(CheckedMath::Add(common.Rune.Value(), std::int64_t{added})));
        }
    }
    // Soul stones keep their full 64-bit amount and are not cut to the 32-bit range as runes are.
    if (const std::optional<std::int64_t> stones = amount("soul")) {
        m_message += text.soulStone.Get(*stones);
        if (apply) {
            addTo(common.SoulStone, *stones);
        }
    }
}

// Walks the table rather than the reply, so grants and lines follow the table's order whatever
// order the keys arrived in.
void CouponManager::packages(bool apply)
{
    for (const PackageKey& package : PackageKeys) {
        if (!has(package.key)) {
            continue;
        }
        if (apply) {
            PackageGrantLink->GrantPackage(package.item);
        }
        m_message += packageName(package.name) + "\n";
    }
    // Only the key's presence matters, and it adds no line to the description.
    if (apply && has("raid_ticket_get_time_clear")) {
        CommonStatus::Instance().WorldRaidTicketGetTime.SetValue(0);
    }
}

// Offers every key to the handler, including those the earlier steps have already used, and
// appends whatever text it returns.
void CouponManager::storesAndCaptain()
{
    for (const auto& [key, value] : m_rewards) {
        // The try sits inside the loop so that one key's failure is logged and the remaining keys
        // are still handled. Grants made before the failure stay.
        try {
            m_message += RewardKeyHandler::Handle(key, value);
        } catch (const std::exception& e) {
            Platform::Log::Error("Zadaradeve : Coupon parsing error\n" + key + ": " + e.what());
        }
    }
}

} // namespace Model
