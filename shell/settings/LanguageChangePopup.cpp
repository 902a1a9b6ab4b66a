#include "shell/settings/LanguageChangePopup.h"

#include <stdexcept>
#include <string>

#include "data/text/LocaleManager.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {

void LanguageChangePopup::InitializePopup()
{
    StandardSetup();
}

void LanguageChangePopup::Btn(int number)
{
    if (number < 1 || number > static_cast<int>(ButtonLanguages.size())) {
        throw std::out_of_range("No language button " + std::to_string(number));
    }
    Model::LocaleManager::ChangeLanguage(ButtonLanguages[static_cast<std::size_t>(number - 1)]);
    showCurrent();
}

void LanguageChangePopup::showCurrent()
{
    const Model::SupportedLanguages current = Model::LocaleManager::CurrentLanguage();
    for (std::size_t i = 0; i < ButtonLanguages.size(); ++i) {
        Engine::GameObject* button = PopupPrefabs::FindChild(Owner(), "Btn" + std::to_string(i + 1));
        if (auto* picture = button != nullptr ? button->GetComponent<UI::Sprite>() : nullptr) {
            picture->SetSpriteName(ButtonLanguages[i] == current ? CurrentButtonSprite : ButtonSprite);
        }
    }
}

} // namespace View
