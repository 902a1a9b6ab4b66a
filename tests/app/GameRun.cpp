#include "tests/app/GameRun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sys/wait.h>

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

std::vector<std::string> LoadedScenes(const std::string& log)
{
    static const std::regex loaded(R"(Loaded scene (\S+))");
    std::vector<std::string> scenes;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), loaded); it != std::sregex_iterator(); ++it) {
        scenes.push_back((*it)[1]);
    }
    return scenes;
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

} // namespace AppTest
