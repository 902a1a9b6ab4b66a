#pragma once

#include "data/text/SupportedLanguages.h"
#include "framework/link/Signal.h"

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

    // A switch, told before the translators run: the label font components re-font their labels on it.
    static inline QMModel::Signal<> LanguageSwitched;

    // Forgets the run's choice, as a new run starts; for tests.
    static void Reset();

private:
    static SupportedLanguages currLanguage;
};

} // namespace Model
