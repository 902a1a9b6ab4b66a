#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/link/Signal.h"
#include "raid/record/WorldRaid.h"
#include "shop/PackagePopupType.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class WorldRaidEntranceRaidButton;

// The raid entrance: the four raid buttons, the selected raid's picture and description, the player's score,
// ranking, tries and nickname, the current raid's time left, the tickets and coins, and the buttons of the raid
// popups. While it shows it hears every status the raid client applies.
class WorldRaidEntrace final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidEntrance";

    static void RegisterTemplate();
    static WorldRaidEntrace* Instance() { return s_instance; }
    // "<label> : <d>d:<h>h:<m>m:<s>s" of the seconds left.
    static std::string RemainTimeText(std::int64_t seconds);
    // The single packages to offer today: those whose put-off date (`ticketShown`, `coinShown`: the stored
    // ticks, empty when none) is not `today`.
    static std::vector<Model::PackagePopupType> PackageCandidates(
        const std::string& ticketShown, const std::string& coinShown, const std::string& today);

    UI::Sprite* CurrentDragon = nullptr;
    UI::Label* Nickname = nullptr;
    UI::Label* Score = nullptr;
    UI::Label* Ranking = nullptr;
    UI::Label* TryCount = nullptr;
    UI::Label* RemainTime = nullptr;
    UI::Label* Characteristics = nullptr;
    UI::Label* Tickets = nullptr;
    UI::Label* Coins = nullptr;
    QMViewController::QMButton* ChallengeButton = nullptr;
    QMViewController::QMButton* ChangeNickNameButton = nullptr;
    std::array<WorldRaidEntranceRaidButton*, Model::WorldRaid::NUMBER_OF_RAID> RaidButtons{};

    bool IsShowing() const { return m_bIsShowing; }
    Model::WorldRaid::Type SelectedRaid() const { return m_selectedRaid; }
    WorldRaidEntranceRaidButton& RaidButton(Model::WorldRaid::Type type)
    {
        return *RaidButtons[static_cast<std::size_t>(type)];
    }

    void Show();
    // Also the back key's: the raid screen leaves.
    void Close();
    void UpdateState(bool ok);
    void SelectRaid(Model::WorldRaid::Type type);
    void SetDescribes();
    void SetNickName();
    void UpdateDragonImage();
    void showPackageIfNeed();

    void ChallengeBattle();
    void RankingButton();
    void RewardInfoButton();
    void ChangeNickname();
    void ShopButton();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void updateStepLabels();

    static inline WorldRaidEntrace* s_instance = nullptr;
    Model::WorldRaid::Type m_selectedRaid = Model::WorldRaid::Type::GREEN_DRAGON;
    bool m_bIsShowing = false;
    QMModel::Connection m_statusListener;
};

} // namespace View
