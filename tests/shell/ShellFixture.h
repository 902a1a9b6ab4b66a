#pragma once

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudio.h"
#include "shell/popup/PopupManager.h"
#include "tests/support/UiHarness.h"

namespace ShellTest {

// The built package's texts in English, stored preferences in memory, a fake device, sound on a recording
// output, and an engine with the widget toolkit whose scene objects wake at once.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    View::PopupManager& Popups() { return View::PopupManager::instance(); }
    void Frames(int count) { m_ui->RunFrames(count); }
    // Enough frames for any popup animation (0.3 s) and the dim (0.25 s) to end.
    void Settle() { Frames(24); }
    TestSupport::UiHarness& Ui() { return *m_ui; }
    Platform::RecordingAudio& Audio() { return *m_audio; }

private:
    Platform::RecordingAudio* m_audio = nullptr;
    std::unique_ptr<TestSupport::UiHarness> m_ui;
};

} // namespace ShellTest
