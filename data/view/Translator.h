#pragma once

#include <cstdint>
#include <string>

#include "data/text/ITranslatable.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"

namespace View {

// Shows the text of a key on a label, in the current language, and again after every language switch.
class Translator : public Engine::Component, public Model::ITranslatable {
public:
    // Set when the object is made.
    std::string TextKey;

    // The label to fill instead of the object's own; before the component starts.
    void SetLabel(UI::Label& label) { m_label = Engine::WeakRef<UI::Label>(&label); }

    void ApplyTranslate() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::int32_t Id;

    Engine::WeakRef<UI::Label> m_label;
    std::int32_t m_index = -1;
    std::int32_t m_id = -1;
};

} // namespace View
