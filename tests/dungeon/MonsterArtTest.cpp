// Every monster kind of the packaged table can be drawn: its skeleton with the kind's skin shows its picture.
#include <string>

#include <gtest/gtest.h>

#include "data/tables/MonsterTypeDataFile.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/EngineHarness.h"

// Walks each row of the packaged monster table, loads the skeleton the row names and checks that
// its skin, its attack and death animations and its picture exist. The picture name is built from
// the skeleton name and then looked up in the raw text of the atlas description.
TEST(MonsterArt, EveryKindHasItsSkeletonSkinAndPicture)
{
    TestSupport::EngineHarness engine;
    const auto atlas = Engine::Resources::LoadBytes("Atlas/Monsters.json");
    ASSERT_TRUE(atlas.has_value());
    const std::string sprites(atlas->begin(), atlas->end());
    Model::MonsterTypeDataFile kinds;
    for (int kind = 0; kind < kinds.Length(); ++kind) {
        kinds.gotoRow(kind);
        SCOPED_TRACE(kinds.PrefebName);
        const auto skeleton = Skeletal::SkeletonData::Load(kinds.PrefebName);
        const Skeletal::SkeletonSkin* skin = skeleton->FindSkin(kinds.PrefebSkin);
        // Fatal, because the skin is dereferenced below; the first missing one ends the walk.
        ASSERT_NE(skin, nullptr) << kinds.PrefebSkin;
        EXPECT_NE(skeleton->FindAnimation("attack"), nullptr);
        EXPECT_NE(skeleton->FindAnimation("dead"), nullptr);
        const bool boss = kinds.MinimumLevel == -1;
        const std::string picture = kinds.PrefebName + (boss ? "_boss" : "");
        EXPECT_EQ(skeleton->Atlas(), "Monsters");
        EXPECT_EQ(skin->picture, picture) << "a boss wears its own picture";
        // The quotes keep a name from matching inside a longer one, as slime would in slime_boss.
        EXPECT_NE(sprites.find('"' + picture + '"'), std::string::npos) << picture;
    }
}
