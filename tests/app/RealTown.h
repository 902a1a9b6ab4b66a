#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/config/Settings.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

namespace AppTest {

// The town scene as the game composes it (its links, its wiring and its scenes) on a fresh data folder, offline,
// with sound on a recording output, a few frames after it loaded.
class RealTown : public ::testing::Test {
protected:
    RealTown();
    ~RealTown() override;

    TestSupport::UiHarness& Ui() { return *m_engine; }
    Platform::RecordingAudio& Audio() { return *m_audio; }
    const std::filesystem::path& DataDir() const { return m_dataDir; }

private:
    const Platform::Settings m_settings = Platform::Settings::Instance();
    const std::filesystem::path m_previousDir;
    TestSupport::TempDir m_dir;
    const std::filesystem::path m_dataDir;
    Platform::RecordingAudio* m_audio = nullptr;
    std::unique_ptr<TestSupport::UiHarness> m_engine;
    std::unique_ptr<App::GameLinks> m_links;
};

} // namespace AppTest
