#pragma once

#include <functional>

#include "data/text/SupportedLanguages.h"

namespace Model {

// The language every text is shown in: chosen once per run, from the stored preference "CurrentLanguage",
// else from the device's system language, and changed only by ChangeLanguage. Main thread only.
class LocaleManager {
public:
    // A stored value outside the eight languages counts as none stored.
    static SupportedLanguages CurrentLanguage();
    // The language that matches the device's system language; English for any language the game lacks.
    static SupportedLanguages CurrentLocale();
    // Stores the language (also when unchanged); on a change re-fonts the labels and re-applies the translators.
    static void ChangeLanguage(SupportedLanguages to);

    // What re-fonts the labels on a switch, before the translators run. The label font components install it,
    // since the switch lies below the views.
    static void SetFontChanger(std::function<void()> changeFont);

    // Forgets the run's choice, as a new run starts; for tests.
    static void Reset();

private:
    static SupportedLanguages currLanguage;
    static std::function<void()> m_changeFont;
};

} // namespace Model
