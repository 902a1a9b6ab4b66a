/*
 * Fixes the edge behaviour of two containers: a queue of limited capacity, full or emptied, and a
 * set of pairs that is searched from either side.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/model/PairSet.h"
#include "framework/model/Queue.h"

using namespace QMModel;

namespace {

// Puts 1, 2, 3 and so on into a queue of 200 places, so that a value tells when it was put in.
Queue<int> filled(bool overwrite, int puts)
{
    Queue<int> queue(200, overwrite);
    for (int i = 1; i <= puts; ++i) {
        queue.PutBack(i);
    }
    return queue;
}

} // namespace

TEST(Queue, OverwriteDropsTheOldest)
{
    const Queue<int> queue = filled(true, 250);
    EXPECT_EQ(queue.Size(), 200);
    EXPECT_TRUE(queue.IsFull());
    // 250 puts into 200 places push out the first 50, so 51 is now the front.
    EXPECT_EQ(queue[0], 51);
    EXPECT_EQ(queue[199], 250);
}

TEST(Queue, WithoutOverwriteTheNewestAreDropped)
{
    Queue<int> queue = filled(false, 250);
    EXPECT_EQ(queue.Size(), 200);
    EXPECT_EQ(queue[0], 1);
    EXPECT_EQ(queue[199], 200);
    EXPECT_EQ(queue.PopFront(), 1);
    EXPECT_EQ(queue.Size(), 199);
    // The pop freed one place and moved the rest forward, so the new item lands at the last index,
    // 199.
    queue.PutBack(999);
    EXPECT_EQ(queue[199], 999);
}

TEST(Queue, PositionsOutsideTheItemsGiveTheDefault)
{
    Queue<std::string> queue(3, true);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.PopFront(), "");
    queue.PutBack("a");
    queue.PutBack("b");
    EXPECT_EQ(queue[1], "b");
    EXPECT_EQ(queue[2], "");
    EXPECT_EQ(queue[-1], "");
    EXPECT_EQ(queue[-4], "");
    EXPECT_EQ(queue[4], "a");

    queue.Clear();
    EXPECT_EQ(queue.Size(), 0);
    EXPECT_EQ(queue[0], "");
    queue.PutBack("c");
    EXPECT_EQ(queue[0], "c");
    // A negative capacity is an error at construction.
    EXPECT_THROW(Queue<int>(-1, false), std::invalid_argument);
}

TEST(PairSet, FindsFromEitherSideFirstMatchWins)
{
    PairSet<int, std::string> set;
    set.Add(1, "one");
    set.Add(2, "two");
    // A second pair with 1 does not replace the first: Find(1) still gives "one", yet "uno" can be
    // found from its own side.
    set.Add(1, "uno");
    EXPECT_EQ(set.Find(1), "one");
    EXPECT_EQ(set.Find(std::string("two")), 2);
    EXPECT_TRUE(set.Contains(2));
    EXPECT_TRUE(set.Contains(std::string("uno")));
    EXPECT_FALSE(set.Contains(3));
    EXPECT_THROW(set.Find(3), std::out_of_range);
    EXPECT_THROW(set.Find(std::string("three")), std::out_of_range);

    PairSet<int, std::string> copy = set.Clone();
    // Adding to the clone must leave the original as it was.
    copy.Add(3, "three");
    EXPECT_FALSE(set.Contains(3));
    EXPECT_EQ(copy.Find(3), "three");
}
