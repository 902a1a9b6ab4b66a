#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/link/Signal.h"
#include "framework/model/DataManagerBase.h"

namespace Model {

// The game's save manager: which records the save holds and in which order, the key's pass phrase and salt, the
// loading of the models' tables and the new game. It lives on the scene object named ObjectName.
class DataManager final : public QMModel::DataManagerBase<DataManager> {
public:
    static constexpr std::string_view ObjectName = "DataManager";
    static constexpr std::int32_t SaveVersion = 3;

    // Both take the periodic save's settings from the build's settings ("save.periodical",
    // "save.intervalSeconds").
    DataManager();
    // Other files and another task thread than the data folder's and the game's, for tests.
    DataManager(std::unique_ptr<Platform::FileSystem> files, QMModel::TaskManager& tasks);

    std::int32_t Version() override { return SaveVersion; }
    // The records a save of `version` holds, in their order; what a reader outside a running game loads through.
    static Page FileFormat(std::int32_t version);
    // Throws std::invalid_argument naming the setting when the save's pass phrase or salt cannot make its key, so
    // a game that could never save does not start.
    static void CheckSaveSettings();
    // Whether the data folder holds a saved game, whatever the stored preferences say.
    static bool HasSavedGame();
    // Every record in its new-game state, then the models set up for it.
    void InitDataAsFirstPlay() override;
    // The same without a save manager: what a test or a benchmark of a new game starts from.
    static void SetUpFirstPlay();

protected:
    void Awake() override;

    // The same layout for every global version: what an older image lacks, each record knows itself.
    Page getFileFormat(std::int32_t version) override;
    bool InitModels() override;
    // Older images need no conversion; the base saves them again at the current version.
    bool Migrate(std::int32_t, std::int32_t) override { return true; }
    std::vector<std::uint8_t> getSalt() override;
    std::string getPassword() override;
    void BeforeExit() override { }
    std::vector<QMModel::QMHeartBeatListner*> HeartbeatListners() override;
    std::int64_t CurrentPlayTime() override;

private:
    void takeSettings();
    static void loadModels();
    // Both answers end the application: the game cannot run without its tables.
    static void askToQuit(const std::string& table);

    // The town registered every decoration plane: saving may start.
    QMModel::Connection m_townWhole;
};

} // namespace Model
