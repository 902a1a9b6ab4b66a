/*
 * Checks a filled-in feedback form, starts its upload and reports how that ended. Submit decides
 * in a fixed order: busy, coupon word, empty message, then sending. The handle it keeps in
 * m_pendingPush blocks further submits until Poll finds it done and lets it go, so after Sending
 * the caller has to keep polling.
 */
#include "services/FeedbackForm.h"

#include <algorithm>
#include <cctype>

#include "data/DataManager.h"
#include "platform/config/Settings.h"
#include "shell/Director.h"
#include "town/Slack.h"

namespace Model {
namespace {

std::string trimmed(const std::string& text)
{
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at first, so an all-blank text gives an empty string, not crossed
    // iterators.
    const auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), isSpace).base();
    return std::string(first, last);
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

} // namespace

std::string FeedbackForm::CouponWord()
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    return settings.Has(CouponWordSetting) ? upper(settings.GetString(CouponWordSetting)) : std::string();
}

FeedbackForm::Outcome FeedbackForm::Submit(const std::string& message, const std::string& email)
{
    if (m_pendingPush != nullptr) {
        return Outcome::Busy;
    }
    const std::string word = CouponWord();
    // Tested before the placeholder, so the word in the e-mail field works with the message
    // untouched. Without the setting the word is empty, and must not match blank fields.
    if (!word.empty() && (upper(trimmed(message)) == word || upper(trimmed(email)) == word)) {
        return Outcome::Coupon;
    }
    if (message == Placeholder || trimmed(message).empty()) {
        return Outcome::Placeholder;
    }
    Slack report;
    report.addParam("email", email);
    m_pendingPush = report.Push(Slack::Channel::VOC, trimmed(message), savedImage());
    return m_pendingPush != nullptr ? Outcome::Sending : Outcome::NotSent;
}

std::optional<bool> FeedbackForm::Poll()
{
    if (m_pendingPush == nullptr || !m_pendingPush->IsDone()) {
        return std::nullopt;
    }
    // The error has to be read before the reset drops the handle.
    const bool arrived = !m_pendingPush->Error().has_value();
    m_pendingPush.reset();
    return arrived;
}

std::vector<std::uint8_t> FeedbackForm::savedImage()
{
    Director* director = Director::Find();
    auto* manager = director != nullptr ? dynamic_cast<DataManager*>(director->DataManagerObject()) : nullptr;
    if (manager == nullptr) {
        return {};
    }
    return manager->GetSavedData().value_or(std::vector<std::uint8_t>{});
}

} // namespace Model
