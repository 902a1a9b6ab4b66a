/*
 * Reads service addresses from the settings and refuses malformed ones. Base fetches a setting,
 * has Check judge it and then strips trailing slashes. CheckAll runs Base over the known keys and
 * drops the results, so the first bad setting throws.
 */
#include "framework/model/ServiceAddress.h"

#include <stdexcept>

#include "platform/config/Settings.h"

namespace QMModel {

void ServiceAddress::Check(std::string_view address)
{
    std::string_view rest;
    if (address.starts_with("https://")) {
        rest = address.substr(8);
    } else if (address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        throw std::invalid_argument("it must start with http:// or https://");
    }
    for (const char c : address) {
        // The cast keeps bytes from 0x80 up, which are negative where char is signed, from
        // counting as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            throw std::invalid_argument("it holds a blank or a control character");
        }
    }
    if (address.find_first_of("?#") != std::string_view::npos) {
        throw std::invalid_argument("a base address has no query or fragment");
    }
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // Only the part before the first '/' is searched, so an '@' in the path is accepted.
    if (authority.find('@') != std::string_view::npos) {
        throw std::invalid_argument("a base address carries no user name or password");
    }
    const std::size_t colon = authority.rfind(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) {
        throw std::invalid_argument("it names no host");
    }
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        int value = 0;
        for (const char c : port) {
            // 70000 marks a bad port and sticks, since a value above 65535 is never extended:
            // "80a" goes 8, 80, 70000. The same test keeps value from overflowing on a long run of
            // digits.
            value = c >= '0' && c <= '9' && value <= 65535 ? value * 10 + (c - '0') : 70000;
        }
        if (port.empty() || value < 1 || value > 65535) {
            throw std::invalid_argument("its port is not a number from 1 to 65535");
        }
    }
}

std::string ServiceAddress::Base(std::string_view settingKey)
{
    std::string address = Platform::Settings::Instance().GetString(settingKey);
    try {
        Check(address);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(
            "Setting " + std::string(settingKey) + " = '" + address + "' is not a service address: " + e.what());
    }
    // Check has ensured a host, so the loop stops there at the latest.
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address;
}

void ServiceAddress::CheckAll()
{
    for (const char* key : {Game, Cloud, Ranking, Raid, RaidDevelop}) {
        (void)Base(key);
    }
}

} // namespace QMModel
