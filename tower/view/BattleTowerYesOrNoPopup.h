#pragma once

#include <functional>
#include <string>

#include "shop/package/PackageViewBase.h"

namespace UI {
class Label;
}

namespace View {

// The tower screen's yes-or-no question, made under the "BattleTower" object over the screen. It answers once:
// the first yes or no runs its action and closes it, and any later touch while it fades out does nothing.
class BattleTowerYesOrNoPopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/YesOrNoTopPopup";
    static constexpr const char* ParentName = "BattleTower";

    using Handler = std::function<void()>;

    static void RegisterTemplate();
    // The open question, or a new one; none when it cannot be made.
    static BattleTowerYesOrNoPopup* Show();
    static BattleTowerYesOrNoPopup* Instance() { return m_instance; }

    void Setup(const std::string& message, Handler yes, Handler no);
    void Yes();
    void No();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    void answer(Handler& chosen);

    static BattleTowerYesOrNoPopup* m_instance;

    UI::Label* Message = nullptr;
    Handler m_yesHandler;
    Handler m_noHandler;
};

} // namespace View
