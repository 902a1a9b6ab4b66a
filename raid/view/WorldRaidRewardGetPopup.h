#pragma once

#include <cstdint>
#include <string_view>

#include "framework/model/Util.h"
#include "raid/record/WorldRaid.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// A finished raid's final ranking and tries, and the claim of its ranking and try rewards.
class WorldRaidRewardGetPopup final : public PopupBase {
public:
    static void RegisterTemplate();
    // Opens the popup with the reward reply's "reward" and "record" objects.
    static void Show(const QMModel::JsonMap& reward, const QMModel::JsonMap& record, Model::WorldRaid::Type raid);
    // The integer under the key, or 0 when absent or not an integer.
    static std::int64_t getIntIfExist(const QMModel::JsonMap* object, std::string_view key);

    UI::Sprite* TitleImage = nullptr;
    UI::Label* TitleName = nullptr;
    UI::Label* Ranking = nullptr;
    UI::Label* RankingRatio = nullptr;
    UI::Label* RankingGem = nullptr;
    UI::Label* RankingCoin = nullptr;
    UI::Label* Try = nullptr;
    UI::Label* TryGem = nullptr;
    UI::Label* TryCoin = nullptr;

    void Set(const QMModel::JsonMap& reward, const QMModel::JsonMap& record, Model::WorldRaid::Type raid);
    // The claim button: ignored while a claim runs.
    void GetButton();

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    QMModel::JsonMap m_reward;
    QMModel::JsonMap m_record;
    Model::WorldRaid::Type m_raid = Model::WorldRaid::Type::GREEN_DRAGON;
    bool m_requesting = false;
};

} // namespace View
