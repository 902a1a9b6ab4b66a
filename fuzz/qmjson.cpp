// Service replies are outside input: any text must parse or be refused, and every getter must either answer
// or throw its conversion error. The sign-in reply is read this way (the director's getters on the reply the
// request parsed), so its replies are among the seeds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/model/QMJson.h"

namespace {

void walk(const QMModel::QMJson& json)
{
    for (const auto& [key, value] : json.Properties()) {
        json.HasKey(key);
        try {
            json.GetInt32(key);
        } catch (const std::invalid_argument&) {
        } catch (const std::out_of_range&) {
        }
        try {
            json.GetInt64(key);
        } catch (const std::invalid_argument&) {
        } catch (const std::out_of_range&) {
        }
        try {
            json.GetString(key);
        } catch (const std::invalid_argument&) {
        }
        if (const auto* nested = json.GetJson(key)) {
            walk(*nested);
        }
        json.GetList(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto json = QMModel::QMJson::ParseJson(text)) {
        walk(*json);
    }
    return 0;
}
