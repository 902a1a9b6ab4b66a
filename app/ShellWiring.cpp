#include "app/ShellWiring.h"

#include <memory>
#include <string>

#include "data/text/TextManager.h"
#include "framework/model/GameHooks.h"
#include "framework/view/QMButton.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/log/Log.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/sound/SoundManager.h"

namespace App {
namespace {

std::unique_ptr<Platform::Audio> openAudio(bool headless)
{
    if (!headless) {
        try {
            return std::make_unique<Platform::SdlMixerAudio>();
        } catch (const Platform::AudioError& e) {
            Platform::Log::Warning(std::string(e.what()) + ": playing without sound");
        }
    }
    return std::make_unique<Platform::RecordingAudio>();
}

// A text key the table lacks ends only the toast, not the caller's work.
void showToast(std::string_view textKey)
{
    try {
        View::ToastMessage::Show(std::string(textKey));
    } catch (const std::exception& e) {
        Platform::Log::Error("The toast " + std::string(textKey) + " cannot be shown: " + e.what());
    }
}

bool askYesOrNo(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo)
{
    try {
        const std::string question = Model::TextManager::Instance().Get(std::string(textKey));
        return View::YesOrNoPopup::Show(question, std::move(onYes), std::move(onNo)) != nullptr;
    } catch (const std::exception& e) {
        Platform::Log::Error("The question " + std::string(textKey) + " cannot be asked: " + e.what());
        return false;
    }
}

} // namespace

ShellWiring::ShellWiring(bool headless)
{
    Platform::Audio::SetInstance(openAudio(headless));
    QMModel::GameHooks::ShowToast = showToast;
    QMModel::GameHooks::AskYesOrNo = askYesOrNo;
    QMViewController::QMButton::SetClickSoundHandler([] {
        if (View::SoundManager* sound = View::SoundManager::Instance()) {
            sound->PlaySound(View::SoundType::ButtonClick);
        }
    });
}

ShellWiring::~ShellWiring()
{
    QMViewController::QMButton::SetClickSoundHandler(nullptr);
    QMModel::GameHooks::AskYesOrNo = nullptr;
    QMModel::GameHooks::ShowToast = nullptr;
    // Before SDL goes, as the speakers belong to it.
    Platform::Audio::SetInstance(nullptr);
}

} // namespace App
