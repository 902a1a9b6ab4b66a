/*
 * Shows the player's achievements or leaderboards as a fixed set of text lines, with one such
 * screen at a time. Open instantiates the template, Awake binds the labels and records the
 * instance, and fill then writes the account's entries into them. The close button destroys the
 * object, and OnDestroy clears the shared pointer.
 */
#include "services/achievement/GameServicesScreen.h"

#include <string>
#include <vector>

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/gameservices/GameServicesAccount.h"
#include "platform/log/Log.h"

namespace View {

void GameServicesScreen::Register()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) {
        root.AddComponent<UI::Panel>().SetRenderOrder(RenderOrder);
        root.AddComponent<GameServicesScreen>();
    });
}

void GameServicesScreen::Open(Kind kind)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PrefabPath);
    // Tested before the old screen is destroyed, so a missing template leaves an open screen in
    // place.
    if (prefab == nullptr) {
        Platform::Log::Error("The game-services screen cannot be made: no template is registered for it");
        return;
    }
    if (m_instance != nullptr) {
        m_instance->Owner().Destroy();
    }
    Engine::GameObject& screen = prefab->Instantiate(nullptr);
    // fill writes through the labels that Awake binds, so Awake must have run by this point.
    if (auto* view = screen.GetComponent<GameServicesScreen>()) {
        view->fill(kind);
    }
}

void GameServicesScreen::Awake()
{
    using UI::Layout::Bind;
    m_instance = this;
    m_title = &Bind<UI::Label>(*this, "Title");
    m_empty = &Bind<UI::Label>(*this, "Empty");
    // The template has to hold Line0 to Line8 and Value0 to Value8, one pair for each of
    // NumberOfLines; a change to that number needs a matching template.
    for (int line = 0; line < NumberOfLines; ++line) {
        m_lines[static_cast<std::size_t>(line)] = &Bind<UI::Label>(*this, "Line" + std::to_string(line));
        m_values[static_cast<std::size_t>(line)] = &Bind<UI::Label>(*this, "Value" + std::to_string(line));
    }
    Bind<QMViewController::QMButton>(*this, "CloseButton").AddOnClick([this] { Owner().Destroy(); });
}

void GameServicesScreen::OnDestroy()
{
    // When a screen is replaced, the new one may already have put itself in m_instance by the time
    // the old one's OnDestroy runs. The test keeps the old screen from clearing the new one's
    // pointer.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void GameServicesScreen::fill(Kind kind)
{
    const Platform::GameServicesAccount& account = Platform::GameServicesAccount::Instance();
    const bool achievements = kind == Kind::Achievements;
    const std::vector<Platform::GameServicesAccount::ListEntry> entries
        = achievements ? account.AchievementList() : account.LeaderboardList();
    Model::TextManager& texts = Model::TextManager::Instance();
    m_title->SetText(texts.Get(achievements ? "GameServicesAchievements" : "GameServicesLeaderboards"));
    m_empty->Owner().SetActive(entries.empty());
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        const bool used = line < entries.size();
        m_lines[line]->SetText(used ? entries[line].id : std::string());
        std::string value;
        if (used) {
            // An achievement shows a done or locked text from the text table, a leaderboard the
            // value its entry carries.
            value = achievements ? texts.Get(entries[line].completed ? "GameServicesDone" : "GameServicesLocked")
                                 : entries[line].value;
        }
        m_values[line]->SetText(value);
    }
}

} // namespace View
