#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "shop/ShopRows.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class ShopPopup;

template <class Row> class ShopRowData final : public QMViewController::IReuseCellData {
public:
    explicit ShopRowData(int index)
        : row(index)
    {
        SetIndex(index);
    }
    Row row;
};

using ShopGemItemCellData = ShopRowData<Model::ShopRows::GemRow>;
using ShopBuffGemItemCellData = ShopRowData<Model::ShopRows::GemGoodsRow>;
using ShopBuffAdsItemCellData = ShopRowData<Model::ShopRows::DustGoodsRow>;

// The event box's parts of a gem row: its plate with a title and an amount, the note above the price and the
// refresh button.
class ShopEventPlate {
public:
    // Binds them on the cell; the refresh button runs `refresh`.
    void Bind(const Engine::Component& cell, std::function<void()> refresh);
    // The plate with `title` and `quantity` when `plated`, the note `note` when `noted`, the refresh button when
    // `refreshable`.
    void Show(bool plated, const std::string& title, const std::string& quantity, bool noted, const std::string& note,
        bool refreshable) const;

private:
    Engine::GameObject* m_panel = nullptr;
    UI::Label* m_title = nullptr;
    UI::Label* m_quantity = nullptr;
    UI::Label* m_note = nullptr;
    Engine::GameObject* m_refresh = nullptr;
};

// What every shop row shows: its picture, its name and amount, and its buy button with the price.
class ShopRowCell : public QMViewController::UIReuseScrollViewCell {
public:
    void Clear() override { }
    using UIReuseScrollViewCell::UpdateData;

protected:
    void Awake() override;
    void draw(const std::string& skin, const std::string& name, const std::string& price);

    UI::Sprite* m_icon = nullptr;
    UI::Label* m_name = nullptr;
    UI::Label* m_price = nullptr;
    QMViewController::QMButton* m_buy = nullptr;
};

// A gem pack for real money, or the event gem box with its refresh button.
class ShopGemItemCell final : public ShopRowCell {
public:
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void btnPurchase();
    void RefreshEventPackage();

protected:
    void Awake() override;

private:
    std::shared_ptr<ShopGemItemCellData> m_data;
    ShopEventPlate m_event;
};

// A buff or goods for gems, or an event box for real money.
class ShopBuffGemItemCell final : public ShopRowCell {
public:
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void btnPurchase();
    void RefreshEventPackage();

protected:
    void Awake() override;

private:
    std::shared_ptr<ShopBuffGemItemCellData> m_data;
    Engine::GameObject* m_gemIcon = nullptr;
    ShopEventPlate m_event;
};

// A buff or goods for magic dust.
class ShopBuffAdsItemCell final : public ShopRowCell {
public:
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void btnPurchase();

protected:
    void Awake() override;

private:
    std::shared_ptr<ShopBuffAdsItemCellData> m_data;
};

} // namespace View
