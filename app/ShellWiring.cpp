/*
 * Chooses the sound output once, at construction, and installs it as the process-wide audio
 * instance until destruction.
 */
#include "app/ShellWiring.h"

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/log/Log.h"

namespace App {
namespace {

std::unique_ptr<Platform::Audio> openAudio(bool headless)
{
    if (!headless) {
        try {
            return std::make_unique<Platform::SdlMixerAudio>();
        } catch (const Platform::AudioError& e) {
            // A missing sound device is no reason to stop: the warning is logged and control falls
            // through to the recording output, which headless runs reach directly.
            Platform::Log::Warning(std::string(e.what()) + ": playing without sound");
        }
    }
    return std::make_unique<Platform::RecordingAudio>();
}

} // namespace

ShellWiring::ShellWiring(bool headless)
{
    Platform::Audio::SetInstance(openAudio(headless));
}

ShellWiring::~ShellWiring()
{
    // Before SDL goes, as the speakers belong to it.
    Platform::Audio::SetInstance(nullptr);
}

} // namespace App
