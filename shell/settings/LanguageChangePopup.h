#pragma once

#include <array>

#include "data/text/SupportedLanguages.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Sprite;
}

namespace View {

// Eight buttons, one per language, each named in its own language; a press switches the game's language at
// once (every label, the open popups' too) and leaves the popup open.
class LanguageChangePopup : public PopupBase {
public:
    // The language of each button, Btn1 first.
    static constexpr std::array<Model::SupportedLanguages, 8> ButtonLanguages{
        Model::SupportedLanguages::English,
        Model::SupportedLanguages::CN_Traditional,
        Model::SupportedLanguages::Korean,
        Model::SupportedLanguages::Germany,
        Model::SupportedLanguages::CN_Simplified,
        Model::SupportedLanguages::Indonesian,
        Model::SupportedLanguages::Japanese,
        Model::SupportedLanguages::Russian,
    };
    static constexpr const char* ButtonSprite = "ui_lang_button";
    // The button of the language in use.
    static constexpr const char* CurrentButtonSprite = "ui_lang_button_current";

    // The press of button `number` (1 .. 8).
    void Btn(int number);

protected:
    void InitializePopup() override;
    void StartPopup() override { showCurrent(); }

private:
    void showCurrent();

    // Each language's button, as ButtonLanguages.
    std::array<UI::Sprite*, ButtonLanguages.size()> m_buttons{};
};

} // namespace View
