/*
 * Turns the command line into options, prepares settings, log and platform services, then hands
 * control to the game runner. Bad arguments or a failed setup end with exit code 2, an exception
 * escaping the run with 1, and otherwise the runner's own result is returned.
 */
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/PlatformServices.h"
#include "data/DataManager.h"
#include "framework/model/ServiceAddress.h"
#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/log/Log.h"

int main(int argc, char** argv)
{
    App::GameOptions options;
    try {
        options = App::GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), App::GameOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(App::GameOptions::Usage(), stdout);
        return 0;
    }
    // Declared outside the try block so that the services last until main returns, after the
    // temporary GameRunner is gone.
    std::optional<App::PlatformServices> services;
    try {
        auto& settings = Platform::Settings::Instance();
        if (options.configFile) {
            settings.MergeFile(*options.configFile);
        }
        // Applied after the config file, so the checks below see the final values.
        for (const auto& assignment : options.settings) {
            settings.SetFromArgument(assignment);
        }
        settings.CheckAgainst(Platform::Settings::Defaults());
        QMModel::ServiceAddress::CheckAll();
        Model::DataManager::CheckSaveSettings();
        // Must come before the log and the services, which both take their location from
        // DataDir().
        Platform::AppPaths::SetDataDir(options.dataDir.value_or(Platform::AppPaths::DefaultDataDir()));
        Platform::Log::OpenFile(Platform::AppPaths::DataDir() / "valorkeep.log");
        services.emplace(Platform::AppPaths::DataDir(), settings.GetString("app.version"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    Platform::Log::Info("valorkeep " + Platform::Settings::Instance().GetString("app.version"));
    try {
        return App::GameRunner(std::move(options)).Run();
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
        return 1;
    }
}
