/*
 * Wires the language buttons, switches the language on a press and redraws the buttons to mark the
 * current one. Buttons and languages share the index order of ButtonLanguages, while the layout
 * names count from 1. InitializePopup has to fill the button array before the first redraw, which
 * StartPopup makes.
 */
#include "shell/settings/LanguageChangePopup.h"

#include <stdexcept>
#include <string>

#include "data/text/LocaleManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"

namespace View {

void LanguageChangePopup::InitializePopup()
{
    StandardSetup();
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    for (std::size_t i = 0; i < ButtonLanguages.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string path = "Body/Btn" + std::to_string(number);
        m_buttons[i] = &UI::Layout::Bind<UI::Sprite>(*this, path);
        UI::Layout::Bind<QMViewController::QMButton>(*this, path).AddOnClick([this, number] { Btn(number); });
    }
}

void LanguageChangePopup::Btn(int number)
{
    if (number < 1 || number > static_cast<int>(ButtonLanguages.size())) {
        throw std::out_of_range("No language button " + std::to_string(number));
    }
    // Button 1 is index 0, English; button 5 is index 4, CN_Simplified.
    Model::LocaleManager::ChangeLanguage(ButtonLanguages[static_cast<std::size_t>(number - 1)]);
    showCurrent();
}

void LanguageChangePopup::showCurrent()
{
    // Read back from the manager, so the mark follows the language in use, not the number pressed.
    const Model::SupportedLanguages current = Model::LocaleManager::CurrentLanguage();
    for (std::size_t i = 0; i < ButtonLanguages.size(); ++i) {
        m_buttons[i]->SetSpriteName(ButtonLanguages[i] == current ? CurrentButtonSprite : ButtonSprite);
    }
}

} // namespace View
