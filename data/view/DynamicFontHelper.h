#pragma once

#include <cstdint>
#include <map>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "framework/link/Signal.h"

namespace View {

// Keeps a label in the font of the current language: the Korean, Latin and Cyrillic texts in one font,
// Chinese in the built-in one and Japanese in its own. Every started helper is re-fonted on a language switch.
class DynamicFontHelper : public Engine::Component {
public:
    // The platform's built-in font and the two packaged ones, by the names the font library knows.
    static constexpr const char* arialFont = "Arial.ttf";
    static constexpr const char* bmdFont = "BMDOHYEON_TTF";
    static constexpr const char* japanFonrt = "migu-1p-regular";

    // Re-fonts the label of every registered helper.
    static void ChangeFont();

    // Registers the helper for `label` instead of the object's own label.
    void Setup(UI::Label& label);

    // Set when the object is made: the label keeps its font.
    bool DoNotChangeFont = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void registerFor(UI::Label* label);
    void applyFont() const;

    static std::int32_t Id;
    static std::map<std::int32_t, DynamicFontHelper*> m_dict;
    // Every registered helper is re-fonted on a language switch; connected by the first to register.
    static inline QMModel::Connection s_languageSwitch;

    Engine::WeakRef<UI::Label> m_Label;
    std::int32_t m_id = -1;
};

} // namespace View
