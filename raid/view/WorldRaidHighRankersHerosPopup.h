#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "raid/record/HeroStatDesc.h"
#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// Two heroes of a ranker side by side; their figures are made once, when first shown, and kept with the row.
class WorldRaidHighRankersHerosPopupCellData final : public QMViewController::IReuseCellData {
public:
    WorldRaidHighRankersHerosPopupCellData(Model::HeroStatDesc left, std::optional<Model::HeroStatDesc> right)
        : m_left(std::move(left))
        , m_right(std::move(right))
    {
    }

    // Whether the viewing player owns the described hero kind; a failed lookup counts as not owned, and a class
    // no hero has is never owned.
    static bool hasHero(const Model::HeroStatDesc& description);
    // The silhouette of a hero not owned, and its scale; none for an SS-class hero, whose side keeps its own.
    struct Unknown {
        std::string sprite;
        float scale;
    };
    static std::optional<Unknown> UnknownImage(const Model::HeroStatDesc& description);

    bool NeedRight() const { return m_right.has_value(); }
    const Model::HeroStatDesc& LeftDesc() const { return m_left; }
    const Model::HeroStatDesc* RightDesc() const { return m_right ? &*m_right : nullptr; }
    bool IsOpenedHero(bool left) const;
    // The side's figure standing under the guide, made on first use from the hero figures; none when it cannot
    // be had.
    Skeletal::SkeletonAnimation* SetAnim(Engine::GameObject& parent, bool left);
    Skeletal::SkeletonAnimation* GetAnimation(bool left) const { return (left ? m_leftAnim : m_rightAnim).Get(); }
    // Destroys the figures the row made.
    void CleanAnimation();

private:
    Engine::WeakRef<Skeletal::SkeletonAnimation> m_leftAnim;
    Engine::WeakRef<Skeletal::SkeletonAnimation> m_rightAnim;
    Model::HeroStatDesc m_left;
    std::optional<Model::HeroStatDesc> m_right;
};

class WorldRaidHighRankersHerosPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    struct Side {
        Engine::GameObject* PositionGuide = nullptr;
        UI::Sprite* Unknown = nullptr;
        UI::Sprite* SSUnknown = nullptr;
        UI::Label* Name = nullptr;
        UI::Label* Damage = nullptr;
        UI::Label* HP = nullptr;
        Skeletal::SkeletonAnimation* Anim = nullptr;
    };

    Engine::GameObject* Right = nullptr;
    Side LeftSide;
    Side RightSide;

    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    // Hides the figures and silhouettes the cell shows.
    void Clear() override;
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void SetUnknownImage(bool isLeft);

protected:
    void Awake() override;

private:
    void show(Side& side, const Model::HeroStatDesc& description, bool left);

    std::shared_ptr<WorldRaidHighRankersHerosPopupCellData> m_data;
};

// The heroes a top ranker fought with, strongest first, two a row: owned kinds stand as figures, others show a
// silhouette.
class WorldRaidHighRankersHerosPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Cell/WorldRaidHighRankersHerosPopupCell";

    static void RegisterTemplate();
    // By damage, highest first: for each place, every later one of strictly more damage is swapped into it.
    static std::vector<Model::HeroStatDesc> SortByDamage(std::vector<Model::HeroStatDesc> heroes);
    static void Show(const std::vector<Model::HeroStatDesc>& listItems, int ranking, const std::string& nickname);

    QMViewController::UIReuseGrid* Grid = nullptr;
    Engine::GameObject* NoRanking = nullptr;
    UI::Label* Ranking = nullptr;
    UI::Label* Nickname = nullptr;

    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    static inline std::vector<Model::HeroStatDesc> m_listItems;
    std::vector<std::shared_ptr<WorldRaidHighRankersHerosPopupCellData>> m_cellDatas;
    int m_ranking = 0;
    std::string m_nickname;
};

} // namespace View
