#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/support/TempDir.h"

using Platform::Log;

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Each run's log starts a fresh file; the run before it stays as the one older file, so the log does not grow
// from run to run. Every line carries its time and level.
TEST(Log, EachRunKeepsThePreviousRunsLogAsTheOlderFileAndStampsEveryLine)
{
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir / "valorkeep.log";
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(Log::OpenFile(file));
        Log::Warning(run);
    }
    Log::CloseFile();

    const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} W third run\n)");
    EXPECT_TRUE(std::regex_match(readFile(file), line)) << readFile(file);
    EXPECT_NE(readFile(Log::OlderFile(file)).find("W second run\n"), std::string::npos);
    EXPECT_EQ(readFile(Log::OlderFile(file)).find("first run"), std::string::npos);
}

TEST(Log, AnEmptyLogNeverTakesThePlaceOfTheOlderOne)
{
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir / "valorkeep.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Warning("a good run");
    // The next run could write nothing (a full disk), and the one after it starts.
    ASSERT_TRUE(Log::OpenFile(file));
    ASSERT_TRUE(Log::OpenFile(file));
    Log::CloseFile();
    EXPECT_NE(readFile(Log::OlderFile(file)).find("W a good run\n"), std::string::npos);
}

TEST(Log, AFileThatCannotBeOpenedIsSaidOnStandardError)
{
    TestSupport::TempDir dir;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Log::OpenFile(dir / "no such folder" / "valorkeep.log"));
    Log::Info("still logged");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot open the log file"), std::string::npos) << said;
    EXPECT_NE(said.find("no such folder"), std::string::npos) << said;
    EXPECT_NE(said.find("I still logged"), std::string::npos) << said;
}
