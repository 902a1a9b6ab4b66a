/*
 * Fills a label with its key's text at start, then registers with the text manager, which calls
 * ApplyTranslate() again after a language switch.
 */
#include "data/view/Translator.h"

#include <stdexcept>

#include "data/text/TextManager.h"
#include "engine/GameObject.h"

namespace View {

std::int32_t Translator::Id = 0;

void Translator::Start()
{
    if (!m_label) {
        m_label = Engine::WeakRef<UI::Label>(Owner().GetComponent<UI::Label>());
    }
    if (!m_label) {
        throw std::logic_error("The translator of " + Describe() + " has no label");
    }
    m_id = Id++;
    // Comes before the registration, so an unknown key throws without leaving an entry in the
    // manager.
    ApplyTranslate();
    Model::TextManager::Instance().AddTranslator(m_id, *this);
}

void Translator::OnDestroy()
{
    if (m_id >= 0) {
        Model::TextManager::Instance().RemoveTranslator(m_id);
    }
}

void Translator::ApplyTranslate()
{
    // A label destroyed before its translator has nothing left to show.
    if (UI::Label* const label = m_label.Get()) {
        // Once m_index holds a row, a later change of TextKey has no effect.
        label->SetText(Model::TextManager::Instance().Get(m_index, TextKey));
    }
}

} // namespace View
