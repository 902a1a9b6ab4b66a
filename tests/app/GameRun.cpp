#include "tests/app/GameRun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace AppTest {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

GameRun RunGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env)
{
    const std::string command = env + " '" VK_GAME_EXECUTABLE "' --data-dir '" + dir.Path().string() + "' " + args
        + " 2> '" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    const std::string log = ReadFile(dir / "valorkeep.log");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
        std::regex_replace(log, std::regex(R"((^|\n)[-0-9]+ [0-9:.]+ )"), "$1")};
}

std::string ScriptOption(const std::string& name)
{
    return " --script '" VK_TEST_SCRIPTS "/" + name + "'";
}

std::string TimeServerOption(std::uint16_t port)
{
    return " --set 'time.servers=[\"127.0.0.1:" + std::to_string(port) + "\"]'";
}

std::string LanguageEnv(const std::string& locale)
{
    return "env LC_ALL=" + locale + " LANG=" + locale;
}

void ExpectEveryTapAndTextFound(const GameRun& run)
{
    EXPECT_FALSE(Contains(run.log, "Input script:")) << "every script line finds its object\n" << run.log;
    EXPECT_FALSE(Contains(run.log, "Unknown Text Key")) << run.log;
}

} // namespace AppTest
