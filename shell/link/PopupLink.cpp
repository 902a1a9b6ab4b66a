/*
 * Lets the framework show toasts and questions by text key. Standard exceptions thrown on the way
 * are logged here and do not reach the caller, who learns of a failed question only by the false
 * returned.
 */
#include "shell/link/PopupLink.h"

#include <exception>
#include <string>
#include <utility>

#include "data/text/TextManager.h"
#include "platform/log/Log.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/YesOrNoPopup.h"

namespace Shell {

void PopupLink::ShowToast(std::string_view textKey)
{
    try {
        View::ToastMessage::Show(std::string(textKey));
    } catch (const std::exception& e) {
        Platform::Log::Error("The toast " + std::string(textKey) + " cannot be shown: " + e.what());
    }
}

bool PopupLink::AskYesOrNo(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo)
{
    return AskYesOrNoAbout(textKey, {}, std::move(onYes), std::move(onNo));
}

bool PopupLink::AskYesOrNoAbout(
    std::string_view textKey, std::string_view detail, std::function<void()> onYes, std::function<void()> onNo)
{
    try {
        // The text lookup sits inside the try as well, so its failure also ends as a log line and
        // false.
        std::string question = Model::TextManager::Instance().Get(std::string(textKey));
        if (!detail.empty()) {
            question += "\n\n" + std::string(detail);
        }
        // False also when no popup came back; the callbacks have been handed over by then.
        return View::YesOrNoPopup::Show(question, std::move(onYes), std::move(onNo)) != nullptr;
    } catch (const std::exception& e) {
        Platform::Log::Error("The question " + std::string(textKey) + " cannot be asked: " + e.what());
        return false;
    }
}

} // namespace Shell
