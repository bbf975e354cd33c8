/*
 * Checks the scene's object pool in a running scene: a returned object is handed out again under
 * its key, an object the pool did not make is destroyed on return, and one destroyed while in use
 * leaves nothing behind that a later object could be mistaken for.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/ObjectPool.h"

using namespace cp;

class ObjectPoolTest : public EngineFixture {};

TEST_F(ObjectPoolTest, ReusesReturnedObjectsAndDestroysStrangers) {
    ObjectPool& pool = scene().pool();
    auto shell = [](Object& root) { root.name = "Shell"; };
    Object* a = pool.Get("shell", shell, nullptr, {1, 2}, 0);
    pool.Return(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool.FreeCount("shell"), 1u);
    Object* again = pool.Get("shell", shell, nullptr, {3, 4}, 0);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Position(), Vec2(3, 4));

    Handle<Object> stranger(scene().CreateObject("Sound"));
    pool.Return(stranger.Get());
    Frames(1);
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolTest, AnObjectAtTheAddressOfAGoneOneIsNotPooled) {
    ObjectPool& pool = scene().pool();
    Object* a = pool.Get("shell", [](Object&) {}, nullptr, {}, 0);
    const Object* oldAddress = a;
    a->Destroy();
    Frames(1);
    // Whatever is made next may land where the pooled object was.
    for (int i = 0; i < 50; ++i) {
        Object* o = scene().CreateObject("Sound");
        if (o == oldAddress) {
            EXPECT_FALSE(pool.IsPooled(o));
        }
        // None of these came from the pool, so each must be destroyed, even one that landed on the
        // old address; a record kept by address alone would put it on the "shell" list.
        pool.Return(o);
    }
    Frames(1);
    EXPECT_EQ(pool.FreeCount("shell"), 0u);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}
