/*
 * Moves the game's records between the test's process and a data folder, so that a test can check
 * what a run left or prepare what the next one starts from. Loading reads the save file alone,
 * while saving puts one image into both the save file and the stored preferences, so that the two
 * copies agree. Both directions take their key from the same settings.
 */
#include "tests/app/SavedGame.h"

#include <stdexcept>

#include "app/DataLinks.h"
#include "data/DataManager.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/SaveImage.h"
#include "framework/model/StoredSaveData.h"
#include "platform/config/Settings.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/app/GameRun.h"

namespace AppTest {

namespace {

// Derived anew on each call from the passphrase and salt in the settings, so both must stay the
// same between writing a save and reading it back.
QMModel::SaveImage::Key saveKey()
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    return QMModel::SaveImage::KeyGen(
        settings.GetString("save.passphrase"), QMModel::SaveImage::SaltFromHex(settings.GetString("save.salt")));
}

} // namespace

void LoadSavedGame(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / QMModel::SaveFiles::SaveFileName;
    if (!std::filesystem::exists(file)) {
        throw std::runtime_error("No save file in " + dataDir.string());
    }
    const std::string image = ReadFile(file);
    const QMModel::SaveImage::Key key = saveKey();
    // The records hand their planes and captain states to the town's and the dungeon's readers, as in the game.
    const App::DataLinks links;
    const auto loaded = QMModel::SaveImage::Load(
        {reinterpret_cast<const std::uint8_t*>(image.data()), image.size()}, key, &Model::DataManager::FileFormat);
    if (!loaded) {
        throw std::runtime_error("A record refused the save in " + dataDir.string());
    }
}

void SaveGame(const std::filesystem::path& dataDir)
{
    const std::vector<std::uint8_t> image
        = QMModel::SaveImage::Build(Model::DataManager::FileFormat(Model::DataManager::SaveVersion), saveKey());
    QMModel::SaveFiles files(std::make_unique<Platform::LocalFileSystem>(dataDir));
    // The journal has to be written in full before it takes the save file's place.
    files.WriteJournal(image);
    files.PutJournalInPlace();
    // The stored preferences' copy is the first source a start loads.
    QMModel::StoredSaveData stored;
    stored.SetPending(image);
    stored.saveToPrefs(*Platform::SqlitePreferences::Open(dataDir / "prefs.db"));
}

} // namespace AppTest
