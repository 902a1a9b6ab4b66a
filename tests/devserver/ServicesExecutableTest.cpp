/*
 * Starts the services executable as a child process and checks it from outside: by the lines it
 * prints, its exit status, its network replies and the database file it leaves behind. Its output
 * comes through a pipe, from which the two ports are read in the order they are printed. The tests
 * open the database themselves only after the child using it has been waited for.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver/ServicesDatabase.h"
#include "platform/net/Udp.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

// The services executable with its standard output on a pipe.
class Services {
public:
    explicit Services(std::vector<std::string> args)
    {
        // The path goes in first because `argv` takes pointers into these strings, which must not
        // move until the child is started.
        args.insert(args.begin(), VK_SERVICES_EXECUTABLE);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // The parent's write end is closed by now, so reading meets the end of the output once the
        // child exits instead of waiting for more.
        m_out = ::fdopen(pipeEnds[0], "r");
    }
    ~Services()
    {
        // After a wait the process number is -1, and `kill` with -1 would signal every process it
        // may reach.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            Wait();
        }
        std::fclose(m_out);
    }

    // Returns the line with its line break, or an empty string once the output has ended.
    std::string Line()
    {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), m_out) != nullptr ? std::string(line.data()) : std::string();
    }
    int Stop()
    {
        ::kill(m_pid, SIGTERM);
        return Wait();
    }
    int Wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        // A child ended by a signal gives -1, so a `Stop` that returns 0 shows that SIGTERM led to
        // an orderly exit.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    std::FILE* m_out = nullptr;
};

int portIn(const std::string& line, const std::string& what)
{
    std::smatch match;
    // The whole line has to match, line break included. A line that ends in port 4123 gives 4123;
    // one that does not match gives 0, which fails the port checks.
    const std::regex pattern(what + " on 127\\.0\\.0\\.1:([0-9]+)\n");
    return std::regex_match(line, match, pattern) ? std::stoi(match[1]) : 0;
}

} // namespace

TEST(ServicesExecutable, FirstLineNamesThePortThenItServesHttpAndSntpUntilStopped)
{
    TestSupport::TempDir dir;
    const char* source = std::getenv("VK_SOURCE_DIR");
    const std::string catalogue = std::string(source != nullptr ? source : ".") + "/devserver/coupons.json";
    Services services({"--port", "0", "--db", (dir.Path() / "s.db").string(), "--coupons", catalogue});
    const int port = portIn(services.Line(), "listening");
    const int sntpPort = portIn(services.Line(), "sntp");
    ASSERT_GT(port, 0);
    ASSERT_GT(sntpPort, 0);

    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/sign/sign", "{}", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);

    std::vector<std::uint8_t> request(48, 0);
    // 0x1B means version 3 and mode 3, a client's request. Byte 40 is the first of the transmit
    // time.
    request[0] = 0x1B;
    request[40] = 0xAB;
    const auto answer = Platform::Udp::Exchange(
        "127.0.0.1", static_cast<std::uint16_t>(sntpPort), request, 48, std::chrono::milliseconds(3000));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 48u);
    EXPECT_EQ((*answer)[0] & 0x07, 4); // server mode
    EXPECT_EQ((*answer)[1], 1); // stratum 1
    EXPECT_EQ((*answer)[24], 0xAB); // the client's transmit time comes back as the originate time
    EXPECT_NE((*answer)[40], 0);

    EXPECT_EQ(services.Stop(), 0);
    // The catalogue's coupons were offered from the start.
    Devserver::ServicesDatabase database(dir.Path() / "s.db");
    EXPECT_TRUE(database.Redeem("WELCOME", database.NewPlayer("", "KR", 0)));
}

TEST(ServicesExecutable, AdminGrantsACouponOrAPlayerRewardAndRefusesBadOnes)
{
    TestSupport::TempDir dir;
    const std::string db = (dir.Path() / "s.db").string();
    EXPECT_EQ(Services({"--db", db, "--grant-coupon", "SPRING", "--reward", R"({"MagicStone":50})"}).Wait(), 0);
    std::string player;
    {
        // The block closes this database before the next child opens the same file.
        Devserver::ServicesDatabase database(db);
        player = database.NewPlayer("", "KR", 0);
        EXPECT_TRUE(database.Redeem("SPRING", player));
    }
    Services grant({"--db", db, "--grant-reward", player, "--reward", R"({"Gold":7})"});
    EXPECT_NE(grant.Line().find("granted to " + player), std::string::npos);
    EXPECT_EQ(grant.Wait(), 0);
    EXPECT_EQ(Devserver::ServicesDatabase(db).PendingRewards(player).size(), 1u);

    // Exit status 1 stands for a complete command whose value is refused, 2 for a wrong command
    // line, such as a missing reward or a port above 65535.
    EXPECT_EQ(Services({"--db", db, "--grant-reward", "nobody", "--reward", R"({"Gold":7})"}).Wait(), 1);
    EXPECT_EQ(Services({"--db", db, "--grant-coupon", "lower", "--reward", R"({"Gold":7})"}).Wait(), 1);
    EXPECT_EQ(Services({"--db", db, "--grant-coupon", "X", "--reward", "[]"}).Wait(), 1);
    EXPECT_EQ(Services({"--db", db, "--grant-coupon", "X"}).Wait(), 2);
    EXPECT_EQ(Services({"--port", "70000", "--db", db}).Wait(), 2);
}
