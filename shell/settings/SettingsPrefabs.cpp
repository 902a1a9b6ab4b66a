#include "shell/settings/SettingsPrefabs.h"

#include <functional>
#include <string>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/settings/LanguageChangePopup.h"
#include "shell/settings/PreferencePopup.h"
#include "shell/view/WidgetKit.h"

namespace View::SettingsPrefabs {
namespace {

using WidgetKit::Picture;
using WidgetKit::Placed;
using WidgetKit::Text;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour FadedInk{0.45f, 0.34f, 0.16f, 1};
constexpr UI::Colour White{1, 1, 1, 1};

// Depths inside a popup: the frame lies at 1.
constexpr int CardDepth = 2;
constexpr int PictureDepth = 3;
constexpr int TextDepth = 4;
constexpr int ControlDepth = 5;

// A switch: the off track, and over it the on track that shows while on, each with its caption.
UI::Toggle& switchControl(Engine::GameObject& parent, const char* name, float x, float y)
{
    Engine::GameObject& object = Placed(parent, name, x, y);
    Picture(object, "ui_switch_off", 150, 68, ControlDepth);
    Text(Placed(object, "Off", 22, 2), "PreferenceOff", 22, White, ControlDepth + 1);
    Engine::GameObject& on = Placed(object, "On", 0, 0);
    auto& check = Picture(on, "ui_switch_on", 150, 68, ControlDepth + 2);
    Text(Placed(on, "Caption", -22, 2), "PreferenceOn", 22, White, ControlDepth + 3);
    // A little larger than the track, for a thumb.
    object.AddComponent<UI::BoxCollider>().SetSize({170, 84});
    auto& toggle = object.AddComponent<UI::Toggle>();
    toggle.SetCheck(&check);
    return toggle;
}

// One switch on its card: the icon, what it switches and the switch itself.
void switchCard(Engine::GameObject& body, const char* name, float x, float y, const char* icon, const char* key)
{
    Engine::GameObject& card = Placed(body, std::string(name) + "Card", x, y);
    Picture(card, "ui_pref_card", 330, 150, CardDepth);
    Picture(Placed(card, "Icon", -98, 0), icon, 96, 96, PictureDepth);
    WidgetKit::WrappedText(Placed(card, "Caption", 50, 32), key, 26, Ink, TextDepth, 204);
    switchControl(card, name, 50, -28);
}

// A menu button: a coloured pill with an icon on its left and a caption that may wrap to two lines.
void menuButton(Engine::GameObject& body, const char* name, float x, float y, const char* pill, const char* icon,
    const char* key, std::function<void()> onClick)
{
    Engine::GameObject& object = Placed(body, name, x, y);
    Picture(object, pill, 250, 96, ControlDepth);
    Picture(Placed(object, "Icon", -80, 2), icon, 56, 56, ControlDepth + 1);
    WidgetKit::WrappedText(Placed(object, "Caption", 30, 3), key, 25, White, ControlDepth + 1, 148);
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(onClick));
}

void preference(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 1100, 600, "ui_pref_frame");
    auto& popup = root.AddComponent<PreferencePopup>();
    PopupPrefabs::AddRibbonTitle(body, 300, "PreferenceTitle");
    PopupPrefabs::AddCloseButton(body, 532, 282, popup, ControlDepth);

    switchCard(body, "BGM", -350, 160, "ui_icon_music", "PreferenceMusic");
    switchCard(body, "Effect", 0, 160, "ui_icon_effect", "PreferenceEffect");
    switchCard(body, "Optimize", 350, 160, "ui_icon_optimize", "PreferenceOptimize");

    constexpr float Columns[] = {-393, -131, 131, 393};
    constexpr float Rows[] = {-18, -126};
    const char* blue = PopupPrefabs::InfoButtonSprite;
    const char* green = PopupPrefabs::ConfirmButtonSprite;
    const char* red = PopupPrefabs::CancelButtonSprite;
    menuButton(body, "Store", Columns[0], Rows[0], blue, "ui_icon_store", "PreferenceStore", [&popup] { popup.Store(); });
    menuButton(body, "Review", Columns[1], Rows[0], blue, "ui_icon_review", "PreferenceReview",
        [&popup] { popup.Review(); });
    menuButton(body, "Coupon", Columns[2], Rows[0], blue, "ui_icon_coupon", "PreferenceCoupon",
        [&popup] { popup.Coupon(); });
    menuButton(body, "btnLanguage", Columns[3], Rows[0], blue, "ui_icon_language", "PreferenceLanguage",
        [&popup] { popup.btnLanguage(); });
    menuButton(body, "SaveButton", Columns[0], Rows[1], green, "ui_icon_cloud_save", "PreferenceCloudSave",
        [&popup] { popup.Save(); });
    menuButton(body, "LoadButton", Columns[1], Rows[1], green, "ui_icon_cloud_load", "PreferenceCloudLoad",
        [&popup] { popup.Load(); });
    menuButton(body, "VOC", Columns[2], Rows[1], blue, "ui_icon_voc", "PreferenceVOC", [&popup] { popup.VOC(); });
    menuButton(body, "btnResetGame", Columns[3], Rows[1], red, "ui_icon_reset", "PreferenceReset",
        [&popup] { popup.btnResetGame(); });

    Text(Placed(body, "UUID", 0, -210), "", 22, FadedInk, TextDepth);
    Text(Placed(body, "CloudUUID", 0, -244), "", 22, FadedInk, TextDepth);
}

void languageChange(Engine::GameObject& root)
{
    // As tall as the settings, so that its ribbon lies exactly over theirs.
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 720, 600, "ui_lang_frame");
    auto& popup = root.AddComponent<LanguageChangePopup>();
    PopupPrefabs::AddRibbonTitle(body, 300, "LanguageChangeTitle");
    PopupPrefabs::AddCloseButton(body, 342, 282, popup, ControlDepth);

    static constexpr const char* Names[] = {"LanguageNameEnglish", "LanguageNameCN_Traditional", "LanguageNameKorean",
        "LanguageNameGermany", "LanguageNameCN_Simplified", "LanguageNameIndonesian", "LanguageNameJapanese",
        "LanguageNameRussian"};
    for (int i = 0; i < 8; ++i) {
        const float x = i % 2 == 0 ? -165.0f : 165.0f;
        const float y = 150.0f - static_cast<float>(i / 2) * 106.0f;
        Engine::GameObject& button = Placed(body, "Btn" + std::to_string(i + 1), x, y);
        Picture(button, LanguageChangePopup::ButtonSprite, 310, 92, ControlDepth);
        Text(Placed(button, "Caption", 0, 3), Names[i], 30, Ink, ControlDepth + 1);
        button.AddComponent<QMViewController::QMButton>().AddOnClick([&popup, i] { popup.Btn(i + 1); });
    }
}

} // namespace

void Register()
{
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::PreferencePopup), preference);
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::LanguageChangePopup), languageChange);
}

} // namespace View::SettingsPrefabs
