// The packaged tables are read as outside input by their real readers, as the game uses them: the monster
// table by level, the scripts table in full and the text sheets. Each reader is handed the same bytes; any bytes
// must read or fail with an error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data/tables/MonsterDataFile.h"
#include "data/text/TextScripts.h"
#include "data/text/TextSheets.h"
#include "framework/model/DataFile.h"
#include "platform/log/Log.h"

namespace {

// More levels than the game packs, without letting a huge row count of a short table take the run.
constexpr std::int32_t MaxRows = 4096;

template <class Read> void refusedOrRead(Read read)
{
    try {
        read();
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    const QMModel::DataFile::ResourceLoader loader = [&bytes](const std::string&) { return bytes; };

    // Level by level up to the first that does not read, as every later one fails the same way.
    Model::MonsterDataFile monsters(loader);
    refusedOrRead([&] {
        const std::int32_t levels = std::min(monsters.Length(), MaxRows);
        for (std::int32_t level = 0; level < levels; ++level) {
            monsters.getData(level);
        }
    });

    Model::TextScripts scripts(loader);
    refusedOrRead([&] {
        scripts.LoadTo(1.0f);
        scripts.Text(Model::SupportedLanguages::English, 0);
    });

    refusedOrRead([&] {
        const Model::TextSheets sheets(loader);
        for (std::int32_t type = 0; type < static_cast<std::int32_t>(Model::TextSheets::TextSheetType::NumberOfTypes);
             ++type) {
            refusedOrRead([&] { sheets.Sheet(static_cast<Model::TextSheets::TextSheetType>(type)); });
        }
    });
    return 0;
}
