#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/text/SupportedLanguages.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TableBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

namespace TextTest {

// One row of a text table fixture.
struct ScriptRow {
    std::int32_t index;
    std::string key;
    std::array<std::string, Model::kNumberOfLanguages> texts;
};

// A row whose text in language L is "<key>@L".
ScriptRow Row(std::int32_t index, const std::string& key);
// A row with the same text in every language.
ScriptRow Row(std::int32_t index, const std::string& key, const std::string& text);
TestSupport::TableBytes ScriptsTable(const std::vector<ScriptRow>& rows);

// The text layer as a fresh run sees it: new managers, in-memory preferences, a device with the given system
// language and an engine with the widget toolkit whose packaged data folder is either the built one or an empty one of
// the test's own.
class TextEnvironment {
public:
    enum class Package { Own, Built };

    explicit TextEnvironment(
        Package package = Package::Own, Platform::SystemLanguage system = Platform::SystemLanguage::English);
    ~TextEnvironment();
    TextEnvironment(const TextEnvironment&) = delete;
    TextEnvironment& operator=(const TextEnvironment&) = delete;

    // Writes Data/<name> into the test's own package; the engine reads it at first use.
    void WriteTable(const std::string& name, const TestSupport::TableBytes& table);
    // A new run on the same device and preferences: fresh engine (rereading the package) and managers.
    void Restart(Platform::SystemLanguage system);
    // A fresh engine only, so rewritten tables are read anew; the managers and the language stay.
    void RestartEngine();
    TestSupport::UiHarness& Ui() { return *m_engine; }

private:
    Package m_package;
    TestSupport::TempDir m_ownPackage;
    std::filesystem::path m_previousPackage;
    std::unique_ptr<TestSupport::UiHarness> m_engine;
};

} // namespace TextTest
