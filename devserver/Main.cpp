/*
 * Runs the development services from the command line, or adds one coupon or reward and exits.
 * parse turns the arguments into Options and settles which of the two is wanted; main then calls
 * grant or starts a ServicesServer and waits for a stop signal. The exit status is 2 for a bad
 * command line, 1 for a failure after that and 0 otherwise.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <pthread.h>

#include "devserver/CouponCatalogue.h"
#include "devserver/ServicesDatabase.h"
#include "devserver/ServicesServer.h"

namespace {

constexpr const char* Usage
    = "Usage: valorkeep-services --port N --db FILE [--sntp-port N] [--coupons FILE] [--raid FILE]\n"
      "       valorkeep-services --db FILE --grant-coupon CODE --reward JSON\n"
      "       valorkeep-services --db FILE --grant-reward PLAYER_ID --reward JSON\n"
      "Serves the game's services and a chat-webhook sink (/webhook/<channel>) on 127.0.0.1 (port 0 picks a\n"
      "free one) and SNTP on a loopback UDP port, offering the coupons of a catalogue (devserver/coupons.json);\n"
      "the grant forms add a coupon or a reward for one player to the database and exit. The raids run as the\n"
      "settings of --raid (devserver/raid.json) say, the defaults for what it leaves out.\n";

// Empty text means an option was not given, so passing "" has the same effect as leaving it out.
// The ports are optional instead, because 0 is a meaningful port.
struct Options {
    std::optional<long> port;
    std::optional<long> sntpPort;
    std::string db;
    std::string catalogue;
    std::string raid;
    std::string coupon;
    std::string rewardPlayer;
    std::string reward;
};

// The whole text must be a number: "80x" reads two of three characters and is refused. The range
// check is what lets main narrow the result to 16 bits without loss.
long portNumber(const std::string& option, const std::string& text)
{
    std::size_t used = 0;
    long value = -1;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 0 || value > 65535) {
        throw std::invalid_argument(option + " needs a port from 0 to 65535, got '" + text + "'");
    }
    return value;
}

Options parse(const std::vector<std::string>& args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves the loop's index past it, whatever it looks like. arg
        // still refers to the option itself, so the message names the right one.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--port") {
            o.port = portNumber(arg, value());
        } else if (arg == "--sntp-port") {
            o.sntpPort = portNumber(arg, value());
        } else if (arg == "--db") {
            o.db = value();
        } else if (arg == "--coupons") {
            o.catalogue = value();
        } else if (arg == "--raid") {
            o.raid = value();
        } else if (arg == "--grant-coupon") {
            o.coupon = value();
        } else if (arg == "--grant-reward") {
            o.rewardPlayer = value();
        } else if (arg == "--reward") {
            o.reward = value();
        } else {
            throw std::invalid_argument("Unknown option " + arg);
        }
    }
    if (o.db.empty()) {
        throw std::invalid_argument("--db is needed");
    }
    const bool granting = !o.coupon.empty() || !o.rewardPlayer.empty();
    // A grant needs a reward and exactly one target, a coupon code or a player.
    if (granting && (o.reward.empty() || (!o.coupon.empty() && !o.rewardPlayer.empty()))) {
        throw std::invalid_argument("grant one coupon or one player reward, with --reward");
    }
    if (!granting && !o.port) {
        throw std::invalid_argument("--port is needed");
    }
    return o;
}

int grant(const Options& o)
{
    Devserver::ServicesDatabase database(o.db);
    // The reward is checked before anything is added, so a bad one leaves no coupon or reward
    // behind.
    const std::string reward = Devserver::CheckReward(o.reward);
    if (!o.coupon.empty()) {
        Devserver::CheckCouponCode(o.coupon);
        database.AddCoupon(o.coupon, reward);
        std::printf("coupon %s granted\n", o.coupon.c_str());
        return 0;
    }
    // Only a player's reward needs a known id; a coupon is added without naming a player.
    if (!database.IsPlayer(o.rewardPlayer)) {
        throw std::invalid_argument("no player " + o.rewardPlayer);
    }
    std::printf(
        "reward %s granted to %s\n", database.AddServerReward(o.rewardPlayer, reward).c_str(), o.rewardPlayer.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        options = parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), Usage);
        return 2;
    }
    try {
        if (!options.coupon.empty() || !options.rewardPlayer.empty()) {
            return grant(options);
        }
        // The serving threads inherit the blocked signals, so only sigwait below sees them.
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGINT);
        sigaddset(&stop, SIGTERM);
        // Must come before the server is built, since threads take their signal mask from the
        // thread that starts them.
        pthread_sigmask(SIG_BLOCK, &stop, nullptr);
        Devserver::ServicesServer server(options.db, static_cast<std::uint16_t>(*options.port),
            static_cast<std::uint16_t>(options.sntpPort.value_or(0)),
            options.raid.empty() ? Devserver::RaidSettings{} : Devserver::RaidSettings::FromFile(options.raid));
        // The catalogue is loaded before the ports are printed, so whoever waits for that output
        // finds the coupons in place.
        if (!options.catalogue.empty()) {
            Devserver::CouponCatalogue::Seed(server.Database(), options.catalogue);
        }
        std::printf(
            "listening on 127.0.0.1:%u\nsntp on 127.0.0.1:%u\n", unsigned(server.Port()), unsigned(server.SntpPort()));
        // Output to a pipe is buffered, and the process now sleeps in sigwait; without the flush a
        // parent process would not see the chosen ports.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stop, &signal);
        // Returning destroys the server, which was built in this block.
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
