/*
 * Shows the ranking and try rewards of a finished raid and pays them out once the service accepts
 * the claim. Show creates the popup and hands it the reply's objects through Set; StartPopup fills
 * the labels from them, so Set has to come first. GetButton sends the claim, and its reply grants
 * the rewards, closes the popup and refreshes the raid status. The claim works on its own copies
 * and a weak reference, because the popup may be closed before the reply.
 */
#include "raid/view/WorldRaidRewardGetPopup.h"

#include <variant>

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/RaidTexts.h"
#include "raid/view/WorldRaidEntrace.h"
#include "raid/view/WorldRaidEntranceRaidButton.h"
#include "services/CouponManager.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

// The object under the key, or null when the key is absent or holds another kind of value; callers
// pass that null on to getIntIfExist and grant, which accept it. The pointer leads into the map,
// so it is good only while the map lives unchanged.
const QMModel::JsonMap* object(const QMModel::JsonMap& map, const char* key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : std::get_if<QMModel::JsonMap>(&found->second.value);
}

// A value as the service sent it.
std::string asSent(const QMModel::JsonMap& map, const char* key)
{
    const auto found = map.find(key);
    if (found == map.end()) {
        return {};
    }
    // The value may arrive as text or as a number. Text passes unchanged, so "3.20" keeps its last
    // zero; a number is formatted; other kinds, such as an object, give an empty string.
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_arithmetic_v<T>) {
                return Platform::StringFormat::Format("{0}", {value});
            } else {
                return {};
            }
        },
        found->second.value);
}

// Apply(true) pays the rewards out. A fresh manager per call keeps the ranking and try rewards
// apart, and a null object pays nothing.
void grant(const QMModel::JsonMap* rewards)
{
    if (rewards != nullptr) {
        Model::CouponManager applier;
        applier.SetRewards(*rewards);
        applier.Apply(true);
    }
}

} // namespace

void WorldRaidRewardGetPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidRewardGetPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidRewardGetPopup>(); });
}

void WorldRaidRewardGetPopup::Show(
    const QMModel::JsonMap& reward, const QMModel::JsonMap& record, Model::WorldRaid::Type raid)
{
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::WorldRaidRewardGetPopup, PopupEnums::PopupAddType::Overlap);
    if (auto* popup = made != nullptr ? made->GetComponent<WorldRaidRewardGetPopup>() : nullptr) {
        popup->Set(reward, record, raid);
    }
}

std::int64_t WorldRaidRewardGetPopup::getIntIfExist(const QMModel::JsonMap* object, std::string_view key)
{
    if (object == nullptr) {
        return 0;
    }
    const auto found = object->find(std::string(key));
    if (found == object->end()) {
        return 0;
    }
    // Integers may be stored in 32 or 64 bits, so both are tried, and the smaller widens without
    // loss. A double or a numeric string matches neither and gives 0.
    if (const auto* small = std::get_if<std::int32_t>(&found->second.value)) {
        return *small;
    }
    if (const auto* large = std::get_if<std::int64_t>(&found->second.value)) {
        return *large;
    }
    return 0;
}

void WorldRaidRewardGetPopup::Set(
    const QMModel::JsonMap& reward, const QMModel::JsonMap& record, Model::WorldRaid::Type raid)
{
    m_reward = reward;
    m_record = record;
    m_raid = raid;
}

void WorldRaidRewardGetPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMViewController::QMButton>(*this, "Body/GetButton").AddOnClick([this] { GetButton(); });
    TitleImage = &Bind<UI::Sprite>(*this, "Body/TitleImage");
    TitleName = &Bind<UI::Label>(*this, "Body/TitleName");
    Ranking = &Bind<UI::Label>(*this, "Body/Ranking");
    RankingRatio = &Bind<UI::Label>(*this, "Body/RankingRatio");
    RankingGem = &Bind<UI::Label>(*this, "Body/RankingGem");
    RankingCoin = &Bind<UI::Label>(*this, "Body/RankingCoin");
    Try = &Bind<UI::Label>(*this, "Body/Try");
    TryGem = &Bind<UI::Label>(*this, "Body/TryGem");
    TryCoin = &Bind<UI::Label>(*this, "Body/TryCoin");
}

void WorldRaidRewardGetPopup::StartPopup()
{
    Model::TextManager& texts = Model::TextManager::Instance();
    Ranking->SetText(texts.Get("WorldRaidRankN", getIntIfExist(&m_record, "ranking")));
    RankingRatio->SetText(
        Platform::StringFormat::Format("({0} {1}%)", {texts.Get("MyRankingRatio"), asSent(m_record, "ranking_ratio")}));
    Try->SetText(texts.Get("WorldRaidTryN", getIntIfExist(&m_record, "try")));
    // Either may be null when the reply lacks that part; its gem and coin counters then get 0.
    const QMModel::JsonMap* ranking = object(m_reward, "ranking");
    const QMModel::JsonMap* tries = object(m_reward, "try");
    RankingGem->SetText(RaidTexts::Counter(getIntIfExist(ranking, "gem_add")));
    RankingCoin->SetText(RaidTexts::Counter(getIntIfExist(ranking, "coin_add")));
    TryGem->SetText(RaidTexts::Counter(getIntIfExist(tries, "gem_add")));
    TryCoin->SetText(RaidTexts::Counter(getIntIfExist(tries, "coin_add")));
    const int kind = static_cast<int>(m_raid);
    TitleImage->SetSpriteName(Model::WorldRaid::BtnSpriteName(kind));
    TitleName->SetText(Model::WorldRaid::DragonName(kind));
}

void WorldRaidRewardGetPopup::GetButton()
{
    if (m_requesting) {
        return;
    }
    // Set before the request goes out, so a second tap can't send a second claim and have the
    // rewards granted twice.
    m_requesting = true;
    Engine::WeakRef<WorldRaidRewardGetPopup> self(this);
    // The rewards travel with the claim: a popup closed meanwhile still grants what the service confirmed.
    Model::WorldRaidModel::Instance()->ConsumeReward(m_raid, [self, reward = m_reward, raid = m_raid](bool ok) {
        WorldRaidRewardGetPopup* popup = self.Get();
        if (popup != nullptr) {
            popup->m_requesting = false;
        }
        if (!ok) {
            ToastMessage::Show("WorldRaidRewardFailed");
            return;
        }
        // Granted only after the service's yes, from the captured map: the pointers from object
        // lead into the closure's copy, not into the popup.
        grant(object(reward, "ranking"));
        grant(object(reward, "try"));
        if (popup != nullptr) {
            popup->ClosePopup();
        }
        ToastMessage::Show("WorldRaidRewardSucceed");
        // The entrance screen may not exist. Its raid button is found by the captured raid, as the
        // popup's m_raid may be gone.
        if (WorldRaidEntrace* entrance = WorldRaidEntrace::Instance()) {
            entrance->RaidButton(raid).Closed(false);
        }
        Model::WorldRaidModel::Instance()->GetAllStatus(nullptr, true);
    });
}

} // namespace View
