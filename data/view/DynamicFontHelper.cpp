/*
 * Keeps a static map of the helpers that have a label and gives each label the font for the
 * current language. A helper enters the map once, through Setup() or else Start(), and leaves it
 * in OnDestroy(). The language switch signal runs through the whole map.
 */
#include "data/view/DynamicFontHelper.h"

#include "data/text/LocaleManager.h"
#include "engine/GameObject.h"

namespace View {

std::int32_t DynamicFontHelper::Id = 0;
std::map<std::int32_t, DynamicFontHelper*> DynamicFontHelper::m_dict;

void DynamicFontHelper::ChangeFont()
{
    for (const auto& [id, helper] : m_dict) {
        helper->applyFont();
    }
}

void DynamicFontHelper::Setup(UI::Label& label)
{
    registerFor(&label);
}

void DynamicFontHelper::Start()
{
    // A helper already registered by Setup() keeps that label.
    if (m_id < 0) {
        registerFor(Owner().GetComponent<UI::Label>());
    }
}

void DynamicFontHelper::OnDestroy()
{
    if (m_id >= 0) {
        // The map holds plain pointers, so the entry must go before the helper does.
        m_dict.erase(m_id);
    }
}

void DynamicFontHelper::registerFor(UI::Label* label)
{
    if (label == nullptr || m_id >= 0) {
        return;
    }
    if (!s_languageSwitch.Connected()) {
        s_languageSwitch = Model::LocaleManager::LanguageSwitched.Connect(&DynamicFontHelper::ChangeFont);
    }
    m_Label = Engine::WeakRef<UI::Label>(label);
    m_id = Id++;
    m_dict.emplace(m_id, this);
    applyFont();
}

void DynamicFontHelper::applyFont() const
{
    UI::Label* const label = m_Label.Get();
    // The label is held weakly and may be gone before its helper. The flag is read on each call,
    // so a flagged helper is registered but leaves its label alone.
    if (label == nullptr || DoNotChangeFont) {
        return;
    }
    switch (Model::LocaleManager::CurrentLanguage()) {
    case Model::SupportedLanguages::CN_Simplified:
    case Model::SupportedLanguages::CN_Traditional:
        label->SetFontName(arialFont);
        break;
    case Model::SupportedLanguages::Japanese:
        label->SetFontName(japanFonrt);
        break;
    default:
        label->SetFontName(bmdFont);
        break;
    }
    label->MarkAsChanged();
}

} // namespace View
