/*
 * Loads the coupon catalogue from a JSON file and puts its coupons into the services database.
 * Read goes over the text twice: first as parser events, where a repeated name still shows, then
 * as a parsed object, where repeats would already have collapsed into one. Seed adds coupons only
 * after Read has accepted the whole file, so one bad entry keeps all of them out.
 */
#include "devserver/CouponCatalogue.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "devserver/ServicesDatabase.h"
#include "devserver/ServicesServer.h"

namespace Devserver {
namespace {

using Json = nlohmann::json;

// Reads the events of a text and notes a name met twice in the object it is in.
class RepeatedNames final : public nlohmann::json_sax<Json> {
public:
    bool repeated = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        m_names.emplace_back();
        return true;
    }
    bool key(string_t& name) override
    {
        // Only the innermost open object is compared: {"a":{"a":1}} passes, {"a":1,"a":2} does
        // not. Returning false ends the parse at the first repeat.
        repeated = repeated || !m_names.back().insert(name).second;
        return !repeated;
    }
    bool end_object() override
    {
        m_names.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // One set for each object open at the moment, innermost last.
    std::vector<std::set<std::string>> m_names;
};

} // namespace

bool RepeatsAName(const std::string& text)
{
    RepeatedNames names;
    // The result is ignored: malformed text merely ends the scan, and Read's own parse refuses it.
    Json::sax_parse(text, &names);
    return names.repeated;
}

void CheckCouponCode(const std::string& code)
{
    if (code.empty()) {
        throw std::invalid_argument("a coupon code is not empty");
    }
    for (const char c : code) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) {
            throw std::invalid_argument("a coupon code is upper-case letters, digits, '_' and '-': " + code);
        }
    }
}

std::vector<std::pair<std::string, std::string>> CouponCatalogue::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read the coupon catalogue " + file.string());
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto refuse = [&file](const std::string& what) { return std::invalid_argument(file.string() + ": " + what); };
    if (RepeatsAName(text)) {
        throw refuse("a name appears twice in one object");
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const Json catalogue = Json::parse(text, nullptr, false);
    if (catalogue.is_discarded() || !catalogue.is_object()) {
        throw refuse("the catalogue is a JSON object from coupon code to reward");
    }
    std::vector<std::pair<std::string, std::string>> coupons;
    for (const auto& [code, reward] : catalogue.items()) {
        try {
            CheckCouponCode(code);
            coupons.emplace_back(code, CheckReward(reward.dump()));
        } catch (const std::invalid_argument& e) {
            // Rethrown so that the message names the file and the coupon as well as the fault.
            throw refuse(code + ": " + e.what());
        }
    }
    return coupons;
}

void CouponCatalogue::Seed(ServicesDatabase& database, const std::filesystem::path& file)
{
    for (const auto& [code, reward] : Read(file)) {
        database.AddCoupon(code, reward);
    }
}

} // namespace Devserver
