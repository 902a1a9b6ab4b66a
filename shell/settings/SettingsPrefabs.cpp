#include "shell/settings/SettingsPrefabs.h"

#include <functional>
#include <string>

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/settings/LanguageChangePopup.h"
#include "shell/settings/PreferencePopup.h"

namespace View::SettingsPrefabs {
namespace {

using PopupPrefabs::Child;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour FadedInk{0.45f, 0.34f, 0.16f, 1};
constexpr UI::Colour White{1, 1, 1, 1};
constexpr UI::Colour RibbonShadow{0.36f, 0.08f, 0.05f, 0.9f};

// Depths inside a popup: the frame lies at 1.
constexpr int CardDepth = 2;
constexpr int PictureDepth = 3;
constexpr int TextDepth = 4;
constexpr int ControlDepth = 5;

Engine::GameObject& placed(Engine::GameObject& parent, const std::string& name, float x, float y)
{
    Engine::GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    return object;
}

UI::Sprite& picture(Engine::GameObject& object, const std::string& sprite, int width, int height, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetSpriteName(sprite);
    image.SetDimensions(width, height);
    image.SetDepth(depth);
    return image;
}

// The text of a key in the language's font, again after every switch of language.
UI::Label& text(Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth,
    int wrapWidth = 0)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(PopupPrefabs::TitleFont);
    label.SetFontSize(size);
    label.SetColour(colour);
    label.SetDepth(depth);
    if (wrapWidth > 0) {
        label.SetOverflow(UI::Label::Overflow::ResizeHeight);
        label.SetDimensions(wrapWidth, size);
    }
    object.AddComponent<DynamicFontHelper>();
    if (!key.empty()) {
        object.AddComponent<Translator>().TextKey = key;
    }
    return label;
}

// A title on the ribbon across the frame's top edge, over a dark drop so it reads on the red.
void ribbonTitle(Engine::GameObject& body, float y, const std::string& key)
{
    Engine::GameObject& ribbon = placed(body, "Ribbon", 0, y);
    picture(ribbon, "ui_pref_ribbon", 500, 116, CardDepth);
    text(placed(ribbon, "TitleShadow", 0, 4), key, 40, RibbonShadow, TextDepth);
    text(placed(ribbon, "Title", 0, 7), key, 40, White, TextDepth + 1);
}

void closeButton(Engine::GameObject& body, float x, float y, PopupBase& popup)
{
    Engine::GameObject& close = placed(body, "CloseButton", x, y);
    picture(close, "ui_popup_close", 96, 96, ControlDepth);
    close.AddComponent<QMViewController::QMButton>().AddOnClick([&popup] { popup.ClosePopup(); });
}

// A switch: the off track, and over it the on track that shows while on, each with its caption.
UI::Toggle& switchControl(Engine::GameObject& parent, const char* name, float x, float y)
{
    Engine::GameObject& object = placed(parent, name, x, y);
    picture(object, "ui_switch_off", 150, 68, ControlDepth);
    text(placed(object, "Off", 22, 2), "PreferenceOff", 22, White, ControlDepth + 1);
    Engine::GameObject& on = placed(object, "On", 0, 0);
    auto& check = picture(on, "ui_switch_on", 150, 68, ControlDepth + 2);
    text(placed(on, "Caption", -22, 2), "PreferenceOn", 22, White, ControlDepth + 3);
    // A little larger than the track, for a thumb.
    object.AddComponent<UI::BoxCollider>().SetSize({170, 84});
    auto& toggle = object.AddComponent<UI::Toggle>();
    toggle.SetCheck(&check);
    return toggle;
}

// One switch on its card: the icon, what it switches and the switch itself.
void switchCard(Engine::GameObject& body, const char* name, float x, float y, const char* icon, const char* key)
{
    Engine::GameObject& card = placed(body, std::string(name) + "Card", x, y);
    picture(card, "ui_pref_card", 330, 150, CardDepth);
    picture(placed(card, "Icon", -98, 0), icon, 96, 96, PictureDepth);
    text(placed(card, "Caption", 50, 32), key, 26, Ink, TextDepth, 204);
    switchControl(card, name, 50, -28);
}

// A menu button: a coloured pill with an icon on its left and a caption that may wrap to two lines.
void menuButton(Engine::GameObject& body, const char* name, float x, float y, const char* pill, const char* icon,
    const char* key, std::function<void()> onClick)
{
    Engine::GameObject& object = placed(body, name, x, y);
    picture(object, pill, 250, 96, ControlDepth);
    picture(placed(object, "Icon", -80, 2), icon, 56, 56, ControlDepth + 1);
    text(placed(object, "Caption", 30, 3), key, 25, White, ControlDepth + 1, 148);
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(onClick));
}

void preference(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 1100, 600, "ui_pref_frame");
    auto& popup = root.AddComponent<PreferencePopup>();
    ribbonTitle(body, 300, "PreferenceTitle");
    closeButton(body, 532, 282, popup);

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

    text(placed(body, "UUID", 0, -210), "", 22, FadedInk, TextDepth);
    text(placed(body, "CloudUUID", 0, -244), "", 22, FadedInk, TextDepth);
}

void languageChange(Engine::GameObject& root)
{
    // As tall as the settings, so that its ribbon lies exactly over theirs.
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 720, 600, "ui_lang_frame");
    auto& popup = root.AddComponent<LanguageChangePopup>();
    ribbonTitle(body, 300, "LanguageChangeTitle");
    closeButton(body, 342, 282, popup);

    static constexpr const char* Names[] = {"LanguageNameEnglish", "LanguageNameCN_Traditional", "LanguageNameKorean",
        "LanguageNameGermany", "LanguageNameCN_Simplified", "LanguageNameIndonesian", "LanguageNameJapanese",
        "LanguageNameRussian"};
    for (int i = 0; i < 8; ++i) {
        const float x = i % 2 == 0 ? -165.0f : 165.0f;
        const float y = 150.0f - static_cast<float>(i / 2) * 106.0f;
        Engine::GameObject& button = placed(body, "Btn" + std::to_string(i + 1), x, y);
        picture(button, LanguageChangePopup::ButtonSprite, 310, 92, ControlDepth);
        text(placed(button, "Caption", 0, 3), Names[i], 30, Ink, ControlDepth + 1);
        button.AddComponent<QMViewController::QMButton>().AddOnClick([&popup, i] { popup.Btn(i + 1); });
    }
}

void registerOnce(PopupEnums::PopupType type, Engine::Prefab::Factory factory)
{
    const std::string path = PopupEnums::PopupPath(type);
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, std::move(factory));
    }
}

} // namespace

void Register()
{
    registerOnce(PopupEnums::PopupType::PreferencePopup, preference);
    registerOnce(PopupEnums::PopupType::LanguageChangePopup, languageChange);
}

} // namespace View::SettingsPrefabs
