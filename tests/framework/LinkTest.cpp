#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/link/LinkSlot.h"
#include "framework/link/Signal.h"
#include "tests/support/LogCapture.h"

namespace {

class IGreeterLink {
public:
    virtual int Greet() = 0;

protected:
    // Protected and not virtual: nobody can delete an implementation through the interface, so its
    // owner has to be elsewhere.
    ~IGreeterLink() = default;
};

// Answers with a harmless 0 and reports its absence through the NullLink base, which is told the
// name to use in the log.
class NullGreeterLink final : public IGreeterLink, QMModel::NullLink {
public:
    NullGreeterLink()
        : NullLink("The greeter")
    {
    }
    int Greet() override
    {
        Absent();
        return 0;
    }
};

class Greeter final : public IGreeterLink {
public:
    explicit Greeter(int answer)
        : m_answer(answer)
    {
    }
    int Greet() override { return m_answer; }

private:
    int m_answer;
};

using GreeterUse = QMModel::LinkUse<IGreeterLink, NullGreeterLink>;
// Shared by the tests here, so each has to leave it without an implementation. The listing test
// looks it up by this name.
QMModel::LinkSlot<IGreeterLink, NullGreeterLink> greeterLink{"test.IGreeterLink"};

TEST(LinkTest, TheNullStandInAnswersUntilAnImplementationIsInstalledAndAgainAfterIt)
{
    EXPECT_TRUE(greeterLink.IsNull());
    {
        const TestSupport::LogCapture log;
        EXPECT_EQ(greeterLink->Greet(), 0);
        EXPECT_TRUE(log.Contains("The greeter is not in this build"));
    }
    {
        // Said once, not at every answer.
        const TestSupport::LogCapture log;
        EXPECT_EQ(greeterLink->Greet(), 0);
        EXPECT_FALSE(log.Contains("The greeter"));
    }
    {
        Greeter outer(1);
        // Declared after the greeter it installs, so it is destroyed first and the slot never
        // points at a dead object.
        const GreeterUse useOuter(greeterLink, outer);
        EXPECT_EQ(greeterLink->Greet(), 1);
        {
            // A test's fake over the game's own link, and the game's back after it.
            Greeter inner(2);
            const GreeterUse useInner(greeterLink, inner);
            EXPECT_EQ(greeterLink->Greet(), 2);
        }
        EXPECT_EQ(greeterLink->Greet(), 1);
        EXPECT_FALSE(greeterLink.IsNull());
    }
    EXPECT_TRUE(greeterLink.IsNull());
}

TEST(LinkTest, EverySlotIsListedByItsName)
{
    int found = 0;
    for (const QMModel::LinkSlotBase* slot : QMModel::LinkSlotBase::All()) {
        found += slot->Name() == "test.IGreeterLink" ? 1 : 0;
    }
    // Exactly one: the slot has to register itself, and only once.
    EXPECT_EQ(found, 1);
}

TEST(SignalTest, AConnectionCallsItsSlotUntilItIsDroppedOrDisconnected)
{
    QMModel::Signal<int> changed;
    std::vector<std::string> heard;
    QMModel::Connection kept = changed.Connect([&](int v) { heard.push_back("kept " + std::to_string(v)); });
    {
        // Held only by this block, whose end disconnects it; the second call therefore reaches
        // just the kept slot.
        const QMModel::Connection dropped
            = changed.Connect([&](int v) { heard.push_back("dropped " + std::to_string(v)); });
        changed(1);
    }
    changed(2);
    kept.Disconnect();
    changed(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept 1", "dropped 1", "kept 2"}));
    EXPECT_FALSE(changed.HasListeners());
}

TEST(SignalTest, ASlotMayDisconnectAnotherOrConnectANewOneWhileItIsCalled)
{
    QMModel::Signal<> changed;
    std::vector<std::string> heard;
    // Declared before the first slot, whose lambda refers to both connections.
    QMModel::Connection second;
    QMModel::Connection added;
    const QMModel::Connection first = changed.Connect([&] {
        heard.push_back("first");
        second.Disconnect();
        if (!added.Connected()) {
            added = changed.Connect([&] { heard.push_back("added"); });
        }
    });
    second = changed.Connect([&] { heard.push_back("second"); });
    changed();
    changed();
    // In the first round the second slot is dropped before its turn, and the one just added must
    // wait. The next round calls it, and Connected() keeps it from being added twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(SignalTest, AConnectionOutlivingItsSignalDisconnectsHarmlessly)
{
    QMModel::Connection connection;
    {
        QMModel::Signal<> changed;
        connection = changed.Connect([] {});
    }
    connection.Disconnect();
    EXPECT_FALSE(connection.Connected());
}

} // namespace
