/*
 * Shows what chest draws gave, one hero class at a time in GotchaResultPopup or all at once in
 * GotchaResultTextPopup, and lets the player draw again. Results travel in static lists: a draw
 * fills the list, the current popup closes, and the next one reads it in StartPopup, so the list
 * must be filled before Open. GotchaResultPopup takes one entry per opening and is reopened until
 * its list is empty. Both share GotchaBuyButtons and use m_wasShort to redraw the buttons once the
 * fame suffices.
 */
#include "shop/view/GotchaResultPopup.h"

#include <string>

#include "data/LandStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shop/view/ShopPopup.h"

namespace View {
namespace {

using Type = PopupEnums::PopupType;
using Model::HeroPieceModel;
// The confirm button's place beside the buy buttons, as the layouts put it.
constexpr float ConfirmBesideX = 150;

HeroPieceModel& model()
{
    return HeroPieceModel::Instance();
}

std::string text(const std::string& key, const Platform::FormatArg& arg)
{
    return Model::TextManager::Instance().Get(key, arg);
}

std::string storeName(int type)
{
    return Model::HeroModel::Instance().getDefaultData(type).StoreName();
}

void show(QMViewController::QMButton* button, bool shown)
{
    button->Owner().SetActive(shown);
}

// The label gives way to a dash while the purchase is impossible, so a disabled button shows no
// price.
void enable(QMViewController::QMButton* button, UI::Label* caption, bool enabled, const std::string& label)
{
    button->SetEnable(enabled);
    caption->SetText(enabled ? label : "-");
}

// The draws of the next popup go into its list first; an empty draw only closes.
void drawOne()
{
    // Cleared before the draw, so that after a refused one the list is empty, which the callers
    // take as the sign to close.
    GotchaResultPopup::ResultList.clear();
    std::optional<Model::HeroPieceResult> result;
    // GotchaType has to be set before this; whatever is neither normal nor gold draws a diamond
    // chest.
    switch (GotchaResultPopup::GotchaType) {
    case HeroPieceModel::NormalChest:
        result = model().NormalGemble();
        break;
    case HeroPieceModel::GoldChest:
        result = model().GoldGemble();
        break;
    default:
        result = model().DiamondGemble();
        break;
    }
    if (result) {
        GotchaResultPopup::ResultList.assign(result->begin(), result->end());
    }
}

bool drawMany(std::optional<Model::HeroPieceResult> result)
{
    // A refused draw empties the list too, but a text popup on screen has already put its results
    // into labels and does not change.
    GotchaResultTextPopup::ResultList = result.value_or(Model::HeroPieceResult{});
    return result.has_value();
}

void openShopAbove()
{
    ShopPopup::Show(ShopPopup::GemTab);
}

} // namespace

void GotchaBuyButtons::Bind(Engine::Component& popup)
{
    using UI::Layout::Bind;
    using Button = QMViewController::QMButton;
    Confirm = &Bind<Button>(popup, "Body/ConfirmButton");
    PurchaseMore = &Bind<Button>(popup, "Body/PurchaseButton");
    Store = &Bind<Button>(popup, "Body/StoreButton");
    Ten = &Bind<Button>(popup, "Body/PurchaseButton2");
    All = &Bind<Button>(popup, "Body/PurchaseButton3");
    MoreCaption = &Bind<UI::Label>(popup, "Body/PurchaseButton/Caption");
    StoreCaption = &Bind<UI::Label>(popup, "Body/StoreButton/Caption");
    TenCaption = &Bind<UI::Label>(popup, "Body/PurchaseButton2/Caption");
    AllCaption = &Bind<UI::Label>(popup, "Body/PurchaseButton3/Caption");
}

void GotchaBuyButtons::ConfirmOnly() const
{
    // Alone, in the middle.
    Engine::Transform& at = Confirm->Owner().GetTransform();
    // PrepareNormal moves the button to x 150, so x is set back here while the height from the
    // layout is kept.
    at.SetLocalPosition({0, at.LocalPosition().y, 0});
    show(Confirm, true);
    for (QMViewController::QMButton* button : {PurchaseMore, Store, Ten, All}) {
        show(button, false);
    }
}

bool GotchaBuyButtons::PrepareNormal(const std::string& priceLabel) const
{
    const bool can = model().CanBuyNormalChest();
    Engine::Transform& at = Confirm->Owner().GetTransform();
    at.SetLocalPosition({ConfirmBesideX, at.LocalPosition().y, 0});
    show(Confirm, true);
    // One of these two shows, never both: the single draw when the fame covers it, otherwise the
    // way to the shop.
    show(PurchaseMore, can);
    show(Store, !can);
    show(Ten, true);
    show(All, true);
    MoreCaption->SetText(priceLabel);
    StoreCaption->SetText(Model::TextManager::Instance().Get("GotchaMoreFame"));
    enable(Ten, TenCaption, model().CanBuyTenChests(),
        text("GotchaFames", HeroPieceModel::NormalGemblePrice(HeroPieceModel::TenChests)));
    // The price is for as many chests as the fame covers now, so this caption depends on the fame,
    // while the one above asks for a fixed count.
    enable(All, AllCaption, model().CanBuyAllFameChests(),
        text("GotchaFames", HeroPieceModel::NormalGemblePrice(model().NormalGembleCapability())));
    // The caller keeps this in m_wasShort, and LateUpdatePopup waits for the fame only while it is
    // true.
    return !can;
}

void GotchaResultPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::GotchaResultPopup),
        [](Engine::GameObject& root) { root.AddComponent<GotchaResultPopup>(); });
}

void GotchaResultPopup::Open()
{
    PopupManager::instance().CreatePopup(Type::GotchaResultPopup, PopupEnums::PopupAddType::Overlap);
}

void GotchaResultPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    m_message = &Bind<UI::Label>(*this, "Body/Message");
    m_grade = &Bind<UI::Sprite>(*this, "Body/Grade");
    m_portrait = &Bind<UI::Sprite>(*this, "Body/Portrait");
    m_buttons.Bind(*this);
    m_buttons.Confirm->AddOnClick([this] {
        // Entries left over belong to the same draw. With three entries the popup opens three
        // times: the first two confirms reopen it and the third closes it.
        if (ResultList.empty()) {
            ClosePopup();
        } else {
            closeInto(&GotchaResultPopup::Open);
        }
    });
    m_buttons.PurchaseMore->AddOnClick([this] { PurchaseButton(); });
    m_buttons.Ten->AddOnClick([this] { PurchaseButton2(); });
    m_buttons.All->AddOnClick([this] { PurchaseButton3(); });
    m_buttons.Store->AddOnClick([this] { StoreButton(); });
}

void GotchaResultPopup::StartPopup()
{
    // There is nothing to show, and front() on an empty deque is undefined.
    if (ResultList.empty()) {
        ClosePopup();
        return;
    }
    const Model::HeroPieceQuantity entry = ResultList.front();
    // Taken off before prepareButtons runs, which reads an empty list as the sign of the last
    // result.
    ResultList.pop_front();
    HeroPopupKit::PlaySound(SoundType::Gotcha, 1.0f);
    m_message->SetText(Model::TextManager::Instance().Get("GotchaPieceGet", {storeName(entry.type), entry.quantity}));
    constexpr const char* Grades[] = {"ui_build_grade_c", "ui_build_grade_b", "ui_build_grade_a"};
    const int grade = Model::HeroModel::Instance().getDefaultData(entry.type).iHeroGrade;
    // Grades 0, 1 and 2 map to c, b and a. The clamp keeps other values within the array, so 5
    // would also show a.
    m_grade->SetSpriteName(Grades[std::clamp(grade, 0, 2)]);
    m_portrait->SetSpriteName(HeroPopupKit::Portrait(entry.type));
    // A class the town has no store of shows as a silhouette.
    const bool owned = Model::LandStatus::Instance().FindStoreIndex(entry.type) != -1;
    UI::Colour colour = m_portrait->GetColour();
    colour.r = colour.g = colour.b = owned ? 1.0f : 0.0f;
    m_portrait->SetColour(colour);
    prepareButtons();
}

void GotchaResultPopup::LateUpdatePopup()
{
    // Fame may arrive while the popup is open, for instance from the shop above it. prepareButtons
    // then sets m_wasShort to false, so this redraws once and not on every update.
    if (m_wasShort && model().CanBuyNormalChest()) {
        prepareButtons();
    }
}

void GotchaResultPopup::prepareButtons()
{
    // Buying waits for the last entry, because a new single draw clears ResultList and would lose
    // the entries not yet shown. Gold and diamond chests offer no further draw here.
    if (!ResultList.empty() || GotchaType != HeroPieceModel::NormalChest) {
        m_buttons.ConfirmOnly();
        m_wasShort = false;
        return;
    }
    m_wasShort = m_buttons.PrepareNormal(model().PriceLabel(HeroPieceModel::NormalChest, true));
}

void GotchaResultPopup::closeInto(void (*open)())
{
    ClosePopupWithCallBack(open);
}

void GotchaResultPopup::PurchaseButton()
{
    drawOne();
    if (ResultList.empty()) {
        ClosePopup();
    } else {
        closeInto(&GotchaResultPopup::Open);
    }
}

void GotchaResultPopup::PurchaseButton2()
{
    if (drawMany(model().NormalGemble(HeroPieceModel::TenChests))) {
        closeInto(&GotchaResultTextPopup::Open);
    }
}

void GotchaResultPopup::PurchaseButton3()
{
    if (drawMany(model().NormalGembleAll())) {
        closeInto(&GotchaResultTextPopup::Open);
    }
}

void GotchaResultPopup::StoreButton()
{
    openShopAbove();
}

void GotchaResultTextPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::GotchaResultTextPopup),
        [](Engine::GameObject& root) { root.AddComponent<GotchaResultTextPopup>(); });
}

void GotchaResultTextPopup::Open()
{
    PopupManager::instance().CreatePopup(Type::GotchaResultTextPopup, PopupEnums::PopupAddType::Overlap);
}

void GotchaResultTextPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    m_left = &Bind<UI::Label>(*this, "Body/LeftColumn");
    m_right = &Bind<UI::Label>(*this, "Body/RightColumn");
    m_buttons.Bind(*this);
    m_buttons.Confirm->AddOnClick([this] { ClosePopup(); });
    m_buttons.PurchaseMore->AddOnClick([this] {
        // drawOne chooses the chest by GotchaType, which may still name the chest of an earlier
        // draw.
        GotchaResultPopup::GotchaType = HeroPieceModel::NormalChest;
        drawOne();
        if (GotchaResultPopup::ResultList.empty()) {
            ClosePopup();
        } else {
            ClosePopupWithCallBack(&GotchaResultPopup::Open);
        }
    });
    m_buttons.Ten->AddOnClick([this] {
        if (drawMany(model().NormalGemble(HeroPieceModel::TenChests))) {
            ClosePopupWithCallBack(&GotchaResultTextPopup::Open);
        }
    });
    m_buttons.All->AddOnClick([this] {
        if (drawMany(model().NormalGembleAll())) {
            ClosePopupWithCallBack(&GotchaResultTextPopup::Open);
        }
    });
    m_buttons.Store->AddOnClick([] { openShopAbove(); });
}

void GotchaResultTextPopup::StartPopup()
{
    HeroPopupKit::PlaySound(SoundType::Gotcha, 1.0f);
    std::string left;
    std::string right;
    for (std::size_t i = 0; i < ResultList.size(); ++i) {
        // Even positions go left and odd ones right, and from the third result on each starts a
        // new line. Five results put 0, 2 and 4 on the left, 1 and 3 on the right.
        std::string& column = i % 2 == 0 ? left : right;
        if (i >= 2) {
            column += "\n";
        }
        column += Model::TextManager::Instance().Get(
            "GotchaPieceGet2", {storeName(ResultList[i].type), ResultList[i].quantity});
    }
    // An odd count leaves the right column a line short. The extra break evens them out, with
    // three lines each for five results.
    if (ResultList.size() % 2 == 1) {
        right += "\n";
    }
    m_left->SetText(left);
    m_right->SetText(right);
    prepareButtons();
}

void GotchaResultTextPopup::LateUpdatePopup()
{
    if (m_wasShort && model().CanBuyNormalChest()) {
        prepareButtons();
    }
}

void GotchaResultTextPopup::prepareButtons()
{
    // With fame for fewer than two chests all the buy buttons go, and with m_wasShort false
    // LateUpdatePopup does not redraw them.
    if (model().NormalGembleCapability() < 2) {
        m_buttons.ConfirmOnly();
        m_wasShort = false;
        return;
    }
    m_wasShort = m_buttons.PrepareNormal(text("GotchaFames", HeroPieceModel::NormalGemblePrice(1)));
}

} // namespace View
