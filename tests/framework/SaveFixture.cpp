/*
 * Gives the save tests records, images and a simulated phone to run a save manager on. Records
 * holds one number in three places over both blocks; Image writes it into an encrypted image and
 * Read turns an image back into a version and number. Phone installs the global preferences and
 * device, and each Start puts a new TestDataManager into a new engine over the same data folder,
 * so files and preferences outlast a restart. Task work runs only when RunTasks gives it turns.
 */
#include "tests/framework/SaveFixture.h"

#include "engine/SceneManager.h"
#include "framework/model/QMBinaryStream.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "tests/support/CountingDevice.h"

namespace SaveTest {
namespace {

// Used by both TestKey and getPassword. Together with the equal salts there, this lets the manager
// open images that a test built, and the other way round.
const char* const TestPassword = "testpassphrasefortests";

} // namespace

// Reads in the order Save writes: tag, local version, number, text. A local version other than 0
// is refused with false before the number or text is touched.
bool ValueRecord::Load(QMModel::MemoryStream& stream, std::int32_t)
{
    CheckSignature(stream, m_tag);
    QMModel::QMBinaryStream numbers(stream);
    if (numbers.ReadInt32() != 0) {
        return false;
    }
    const std::int32_t read = numbers.ReadInt32();
    pad = LoadString(stream);
    // Stored only after the text was read, so a stream that ends too early leaves the old number
    // in place.
    value = read;
    return true;
}

void ValueRecord::Save(QMModel::MemoryStream& stream)
{
    SaveSignature(stream, m_tag);
    Status::Save(stream, localVersion);
    Status::Save(stream, value.load());
    Status::Save(stream, pad);
}

// The three stores are separate, so a save on another thread can fall between them; its image then
// holds differing numbers and Value gives none.
void Records::Set(std::int32_t value)
{
    primary.value = value;
    slave.value = value;
    extra.value = value;
}

std::optional<std::int32_t> Records::Value() const
{
    const std::int32_t value = primary.value;
    if (slave.value != value || extra.value != value) {
        return std::nullopt;
    }
    return value;
}

QMModel::SaveImage::Key TestKey()
{
    return QMModel::SaveImage::KeyGen(TestPassword, QMModel::SaveImage::SaltFromHex("0123456789abcdef"));
}

TestDataManager::TestDataManager(Options options)
    : m_options(options)
{
    PeriodicalSave = options.periodical;
    SaveInterval = options.interval;
    // The primary record is the only one in block 1, so its text sets that block's length without
    // changing block 2.
    records.primary.pad.assign(options.primaryPad, 'p');
}

TestDataManager::TestDataManager(
    std::unique_ptr<Platform::FileSystem> files, QMModel::TaskManager& tasks, Options options)
    : DataManagerBase(std::move(files), tasks)
    , m_options(options)
{
    PeriodicalSave = options.periodical;
    SaveInterval = options.interval;
    records.primary.pad.assign(options.primaryPad, 'p');
}

void TestDataManager::InitDataAsFirstPlay()
{
    ++firstPlays;
    records.Set(0);
}

bool TestDataManager::Migrate(std::int32_t befVersion, std::int32_t curVersion)
{
    migrations.emplace_back(befVersion, curVersion);
    return true;
}

std::vector<std::uint8_t> TestDataManager::getSalt()
{
    return QMModel::SaveImage::SaltFromHex("0123456789abcdef");
}

std::string TestDataManager::getPassword()
{
    return TestPassword;
}

Bytes Image(std::int32_t value, std::int32_t version)
{
    Records records;
    records.Set(value);
    return QMModel::SaveImage::Build(records.Page(version), TestKey());
}

// None has two sources: a record that refuses its version, and an exception from damaged data. An
// image that loads with differing numbers still gives its version, with an empty value.
std::optional<Loaded> Read(const Bytes& image)
{
    Records records;
    try {
        const auto version
            = QMModel::SaveImage::Load(image, TestKey(), [&](std::int32_t v) { return records.Page(v); });
        if (!version) {
            return std::nullopt;
        }
        return Loaded{*version, records.Value()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Phone::Phone()
    : m_files(dir.Path())
    , m_saveFiles(std::make_unique<Platform::LocalFileSystem>(dir.Path()))
{
    auto memory = std::make_unique<Platform::MemoryPreferences>();
    // Kept as a plain pointer because ownership passes to the global instance on the next line; it
    // is valid until the destructor clears that instance.
    prefs = memory.get();
    Platform::Preferences::SetInstance(std::move(memory));
    Platform::Device::SetInstance(std::make_unique<TestSupport::CountingDevice>(quits));
}

Phone::~Phone()
{
    // The engine goes first, while the device and preferences its objects may use are still
    // installed.
    m_engine.reset();
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
}

TestDataManager& Phone::Start(Options options)
{
    return Start(std::make_unique<Platform::LocalFileSystem>(dir.Path()), options);
}

TestDataManager& Phone::Start(std::unique_ptr<Platform::FileSystem> files, Options options)
{
    // Without this reset the new harness would be built while the old one still exists, as the
    // assignment below drops the old one last.
    m_engine.reset();
    m_engine = std::make_unique<TestSupport::EngineHarness>();
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateObject("DataManager");
    // The component belongs to the engine's scene, so this pointer is good only until the next
    // Start or Kill.
    m_manager = &object.AddComponent<TestDataManager>(std::move(files), m_tasks, options);
    return *m_manager;
}

void Phone::RunTasks(double seconds, int turns)
{
    // The clock moves once, before the first turn, so all the turns see the same time.
    m_taskClock.AdvanceSeconds(seconds);
    for (int i = 0; i < turns; ++i) {
        m_tasks.Turn();
    }
}

std::optional<Loaded> Phone::FileHolds(const std::string& name)
{
    if (!m_files.Exists(name)) {
        return std::nullopt;
    }
    try {
        // Damage found by ReadChecked becomes none here, and Read itself turns a failed load into
        // none.
        return Read(m_saveFiles.ReadChecked(name));
    } catch (const QMModel::SaveFileDamaged&) {
        return std::nullopt;
    }
}

void Phone::PutInPrefs(const Bytes& image)
{
    const std::string encoded = Platform::Crypto::Base64Encode(image);
    prefs->SetString("SaveData", encoded);
    // The checksum covers the encoded text, not the raw image bytes.
    prefs->SetString("SaveDataChecksum", QMModel::Util::MD5(encoded));
}

std::optional<Bytes> Phone::PrefsImage() const
{
    try {
        return QMModel::StoredSaveData::Read(*prefs);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Phone::ClearPrefs()
{
    // Both keys go together, so no checksum stays behind without its data.
    prefs->DeleteKey("SaveData");
    prefs->DeleteKey("SaveDataChecksum");
}

} // namespace SaveTest
