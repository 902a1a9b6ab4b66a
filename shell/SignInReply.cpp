/*
 * Turns the server's JSON into a SignInReply field by field. Each field goes through readKey with
 * a small getter for its kind, which separates three outcomes: a value, an absent key (empty, not
 * noted) and a getter that throws (empty, key added to Unreadable). So one bad value does not stop
 * the fields after it.
 */
#include "shell/SignInReply.h"

#include <exception>

#include "framework/model/QMJson.h"

namespace Shell {
namespace {

// The value of a present key through `get`, or none when it is absent or of the wrong kind (noted).
template <class Get>
auto readKey(const QMModel::QMJson& reply, const char* key, std::vector<std::string>& unreadable, Get get)
    -> std::optional<decltype(get(key))>
{
    if (!reply.HasKey(key)) {
        return std::nullopt;
    }
    try {
        return get(key);
    } catch (const std::exception&) {
        unreadable.emplace_back(key);
        return std::nullopt;
    }
}

} // namespace

SignInReply SignInReply::Read(const QMModel::QMJson& reply)
{
    SignInReply read;
    const auto text = [&reply](const char* key) { return reply.GetString(key); };
    const auto whole = [&reply](const char* key) { return reply.GetInt64(key); };
    const auto number = [&reply](const char* key) { return int{reply.GetInt32(key)}; };
    // Exactly 1 is true and 0 or 2 is false, while an absent key leaves the switch empty rather
    // than false.
    const auto isOne = [&reply](const char* key) { return reply.GetInt32(key) == 1; };
    read.Uuid = readKey(reply, "uuid", read.Unreadable, text);
    // An empty id would stand for a player the server never made.
    if (read.Uuid && read.Uuid->empty()) {
        read.Uuid.reset();
        read.Unreadable.emplace_back("uuid");
    }
    read.Time = readKey(reply, "time", read.Unreadable, whole);
    // An absent or unreadable value counts as 0, so not purchased; 1 or more is true.
    read.Purchased = readKey(reply, "purchased", read.Unreadable, whole).value_or(0) > 0;
    read.Timings.AdmobTimeInGame = readKey(reply, "admob_ingame_for_free_user", read.Unreadable, number);
    read.Timings.BigBannerTimeInGame = readKey(reply, "bigbanner_ingame_for_free_user", read.Unreadable, number);
    read.Timings.PackageTimeInGame = readKey(reply, "package_ingame_show_free_user", read.Unreadable, number);
    read.Timings.AdmobStartUp = readKey(reply, "admob_startup_for_free_user", read.Unreadable, isOne);
    read.Timings.BigBannerStartUp = readKey(reply, "bigbanner_startup_for_free_user", read.Unreadable, isOne);
    return read;
}

} // namespace Shell
