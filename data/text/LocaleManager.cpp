/*
 * Settles the language on the first request and keeps it in one static value that later requests
 * return directly. A switch sets and stores the new language first, then raises the signal, then
 * has the text manager refresh its translators. Both steps therefore run with the new language in
 * place.
 */
#include "data/text/LocaleManager.h"

#include "data/text/TextManager.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"

namespace Model {
namespace {

constexpr const char* kCurrentLanguageKey = "CurrentLanguage";

bool isLanguage(int value)
{
    return value >= 0 && value < kNumberOfLanguages;
}

} // namespace

SupportedLanguages LocaleManager::currLanguage = SupportedLanguages::Unknown;

SupportedLanguages LocaleManager::CurrentLanguage()
{
    if (currLanguage == SupportedLanguages::Unknown) {
        const Platform::Preferences& preferences = Platform::Preferences::Instance();
        const int stored = preferences.GetInt(kCurrentLanguageKey, -1);
        // A stored 8 or -1 fails the range check, and the device's language is then taken instead.
        if (preferences.HasKey(kCurrentLanguageKey) && isLanguage(stored)) {
            currLanguage = static_cast<SupportedLanguages>(stored);
        } else {
            // The value is still Unknown here, so this counts as a switch: the choice is stored,
            // and the signal and translators run before the caller gets its answer.
            ChangeLanguage(CurrentLocale());
        }
    }
    return currLanguage;
}

SupportedLanguages LocaleManager::CurrentLocale()
{
    switch (Platform::Device::Instance().Language()) {
    case Platform::SystemLanguage::German:
        return SupportedLanguages::Germany;
    case Platform::SystemLanguage::Indonesian:
        return SupportedLanguages::Indonesian;
    case Platform::SystemLanguage::Japanese:
        return SupportedLanguages::Japanese;
    case Platform::SystemLanguage::Korean:
        return SupportedLanguages::Korean;
    case Platform::SystemLanguage::Russian:
        return SupportedLanguages::Russian;
    case Platform::SystemLanguage::ChineseSimplified:
        return SupportedLanguages::CN_Simplified;
    case Platform::SystemLanguage::ChineseTraditional:
        return SupportedLanguages::CN_Traditional;
    case Platform::SystemLanguage::English:
    case Platform::SystemLanguage::Other:
        break;
    }
    return SupportedLanguages::English;
}

void LocaleManager::ChangeLanguage(SupportedLanguages to)
{
    const SupportedLanguages previous = currLanguage;
    // Set before the signal, since listeners ask CurrentLanguage() again and would otherwise get
    // the old value.
    currLanguage = to;
    Platform::Preferences::Instance().SetInt(kCurrentLanguageKey, static_cast<int>(to));
    if (to != previous) {
        LanguageSwitched();
        TextManager::Instance().UpdateAllTranslators();
    }
}

void LocaleManager::Reset()
{
    // The stored preference stays, so the next request reads it again.
    currLanguage = SupportedLanguages::Unknown;
}

} // namespace Model
