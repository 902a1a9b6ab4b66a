/*
 * Declares a popup that keeps widget pointers and package descriptions in parallel arrays, indexed
 * by slot. Awake fills the widgets, UpdateScreen the descriptions, and drawing joins the two. The
 * set number is shared by the whole class, so it can be chosen before a view exists.
 */
#pragma once

#include <array>
#include <optional>

#include "shop/PackageModel.h"
#include "shop/package/PackageViewBase.h"

namespace UI {
class Label;
}

namespace View {

// Three packages side by side: set 0 shows the package set lines 0 to 2, set 1 lines 3 to 5.
class PackageSetPopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/PackageSetPopup";
    static constexpr int Slots = 3;

    static void RegisterTemplate() { RegisterAs<PackageSetPopup>(PrefabPath); }
    static void Show(int number);
    static PackageSetPopup* Instance() { return m_instance; }

    // After a grant: the lines again, redrawn.
    void UpdateScreen();
    void PurchaseSlot1() { purchase(0); }
    // Unlike its neighbours it has a body of its own, because the middle slot can be locked.
    void PurchaseSlot2();
    void PurchaseSlot3() { purchase(2); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    // One package's widgets, null until Awake binds them. Images, Descs and Immediate share an
    // index: entry j of each belongs to reward j.
    struct Slot {
        UI::Label* Name = nullptr;
        UI::Label* Price = nullptr;
        Engine::GameObject* PurchaseButton = nullptr;
        Engine::GameObject* Purchased = nullptr;
        Engine::GameObject* HidePanel = nullptr;
        std::array<UI::Sprite*, 4> Images{};
        std::array<UI::Label*, 4> Descs{};
        std::array<Engine::GameObject*, 4> Immediate{};
    };

    void purchase(int slot);
    void draw();
    void drawSlot(int slot);
    void drawMiddleSlotLock();

    static PackageSetPopup* m_instance;
    static inline int m_packageNumber = 0;

    std::array<Slot, Slots> m_slots{};
    std::array<std::optional<Model::PackageModel::PackageDesc>, Slots> m_descs{};
    UI::Label* CanNotPurchase = nullptr;
    // Written by drawMiddleSlotLock on each draw and read by PurchaseSlot2.
    bool m_canNotPurchaseSlot2 = false;
};

} // namespace View
