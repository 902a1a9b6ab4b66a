/*
 * Puts engine objects into pools and checks which come back, and what is left in the scene once a
 * pool is emptied. A pool keeps references to objects that can be destroyed elsewhere, so the
 * tests also look at the engine's side.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/model/MultiObjectPool.h"
#include "engine/Find.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/support/EngineHarness.h"

using QMModel::MultiObjectPool;
using QMModel::ObjectPool;

namespace {

Engine::GameObject& make(const char* name)
{
    return Engine::SceneManager::GetActiveScene().CreateObject(name);
}

} // namespace

TEST(ObjectPool, HandsOutInPutOrderSkipsDestroyedObjectsAndFreesThroughTheEngine)
{
    TestSupport::EngineHarness engine;
    ObjectPool pool;
    auto& a = make("a");
    auto& b = make("b");
    auto& c = make("c");
    pool.Put(a);
    pool.Put(b);
    pool.Put(c);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.Get(), &a);

    b.Destroy();
    // The destroyed object was next in line; it is passed over and not returned as null.
    EXPECT_EQ(pool.Get(), &c);
    EXPECT_EQ(pool.Get(), nullptr);

    pool.Put(make("d"));
    pool.Free();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("d"), nullptr);
}

TEST(MultiObjectPool, PoolsByNameReplaceAndFailForUnknownNames)
{
    TestSupport::EngineHarness engine;
    MultiObjectPool pools;
    ObjectPool first;
    first.Put(make("one"));
    pools.Add("heroes", std::move(first));
    pools.Add("effects", ObjectPool());
    pools["effects"].Put(make("spark"));
    EXPECT_EQ(pools["heroes"].Count(), 1);

    // A name already in use gets the new pool, which is empty.
    pools.Add("heroes", ObjectPool());
    EXPECT_EQ(pools["heroes"].Count(), 0);
    EXPECT_THROW(pools["monsters"], std::out_of_range);
    EXPECT_THROW(pools.Destroy("monsters"), std::out_of_range);

    pools.Destroy();
    // The name is still known after Destroy(), as the lookup would throw otherwise; only the
    // content is gone.
    EXPECT_EQ(pools["effects"].Count(), 0);
    EXPECT_EQ(Engine::FindObjectByName("spark"), nullptr);
}
