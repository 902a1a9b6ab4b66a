/*
 * Puts the process-wide services of the shell tests in place and takes them away again. The
 * constructor installs preferences, device and audio before the UI harness; the destructor drops
 * the harness while those three are still there.
 */
#include "tests/shell/ShellFixture.h"

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/FakeDevice.h"

namespace ShellTest {

ShellFixture::ShellFixture()
{
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    auto audio = std::make_unique<Platform::RecordingAudio>();
    // Kept before ownership moves to the audio instance, so that tests can read the recorded
    // events. It is valid until the destructor clears that instance.
    m_audio = audio.get();
    Platform::Audio::SetInstance(std::move(audio));
    m_ui = std::make_unique<TestSupport::UiHarness>();
    Model::LocaleManager::Reset();
    Model::TextManager::Reset();
    Model::TextManager::Instance().LoadScript(1);
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
}

ShellFixture::~ShellFixture()
{
    Model::LocaleManager::Reset();
    Model::TextManager::Reset();
    m_ui.reset();
    Platform::Audio::SetInstance(nullptr);
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
}

} // namespace ShellTest
