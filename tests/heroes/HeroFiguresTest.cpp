// Every hero the game can show resolves to its packaged skeleton with the animations its states play; and a
// sheet of all figures, to look at.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CaptainCostume.h"
#include "data/tables/ValorkeepData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/model/SecValueInt32.h"
#include "heroes/HeroSkeletonNames.h"
#include "heroes/SuperHeroModel.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiHarness.h"

namespace {

using Model::HeroSkeletonNames;
using Strings = std::vector<std::string>;

// What class, unique and SS heroes must all be able to play. Novices are held to the first two
// only.
const Strings HeroAnimations{"waiting", "walking", "attack", "hit", "dead", "win"};
// The captain's skeleton goes by other names: two numbered attacks instead of "attack", and "run"
// instead of "walking".
const Strings CaptainAnimations{"run", "waiting", "attack1", "attack2", "dead"};

std::shared_ptr<const Skeletal::SkeletonData> skeletonOf(const std::string& prefab)
{
    return Skeletal::SkeletonData::Load(HeroSkeletonNames::SkeletonName(prefab));
}

void expectAnimations(const Skeletal::SkeletonData& skeleton, const Strings& names)
{
    for (const std::string& name : names) {
        EXPECT_NE(skeleton.FindAnimation(name), nullptr) << skeleton.Name() << " lacks " << name;
    }
}

// The seconds from the start of the attack to its hit, by class, as the fighting states time the blow.
float hitMoment(int type)
{
    const bool melee = type == 0 || type == 2 || type == 4 || type == 9 || type == 10 || type == 13 || type == 14
        || type == 17 || type >= 23;
    // Type 29 also passes the melee test through type >= 23, so it has to be asked for first: 29
    // gives 0.5, 23 gives 0.4 and type 1 gives 0.2.
    return type == 29 ? 0.5f : melee ? 0.4f : 0.2f;
}

// Expects the attack to carry exactly one event, the hit, at the given second. The two ASSERTs
// guard the pointer and the index below them; they leave this helper only, and the calling test
// goes on with its next figure.
void expectHitAt(const Skeletal::SkeletonData& skeleton, float seconds)
{
    const Skeletal::SkeletonAnimationData* attack = skeleton.FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 1u) << skeleton.Name();
    EXPECT_EQ(attack->events[0].name, "hit");
    EXPECT_FLOAT_EQ(attack->events[0].time, seconds) << skeleton.Name();
}

} // namespace

TEST(HeroFigures, EveryClassLookUniqueSSClassNoviceAndCostumeHasItsSkeleton)
{
    TestSupport::EngineHarness engine;
    const QMModel::SecValueInt32 levels(1, 1);
    // One holder stands for all three levels of every store type. The lambda keeps a reference to
    // it, so it is declared before the tables and outlives them.
    Model::ValorkeepData tables([&levels](Model::StoreType) {
        return Model::StoreLevelHolders{levels, levels, levels};
    });
    for (int grade = 0; grade < Model::ValorkeepData::MaxStoreGrade; ++grade) {
        for (int level = 0; level < Model::ValorkeepData::MaxStoreLevel; ++level) {
            for (int type = 0; type < Model::ValorkeepData::NumberOfStoreTypes; ++type) {
                const Model::ValorkeepDataRow& row = tables.GetData(grade, level, type);
                SCOPED_TRACE(HeroSkeletonNames::HeroPrefab(row) + " " + row.SkinName);
                const auto skeleton = skeletonOf(HeroSkeletonNames::HeroPrefab(row));
                // The skin comes from the same row as the prefab, so a table entry naming a look
                // its skeleton lacks fails here, with the prefab and skin name in the trace.
                EXPECT_NE(skeleton->FindSkin(HeroSkeletonNames::HeroSkin(row)), nullptr);
                expectAnimations(*skeleton, HeroAnimations);
                expectHitAt(*skeleton, hitMoment(type));
            }
        }
    }
    for (int type = 0; type < Model::ValorkeepData::NumberOfStoreTypes; ++type) {
        const auto unique = skeletonOf(HeroSkeletonNames::UniqueHeroPrefab(type));
        expectAnimations(*unique, HeroAnimations);
        expectHitAt(*unique, hitMoment(type));
    }
    // The eight SS classes follow the 22 store classes under their own type numbers; hitMoment
    // expects 0.4 s of them, except 0.5 s for 29.
    for (int type = 23; type <= 30; ++type) {
        const auto ss = skeletonOf(HeroSkeletonNames::SSClassHeroPrefab(type));
        expectAnimations(*ss, HeroAnimations);
        expectHitAt(*ss, hitMoment(type));
    }
    const auto novice = skeletonOf(HeroSkeletonNames::NovicePrefab);
    for (const char* look : {"00_newbie", "00_newbie2", "00_newbie3", "00_newbie4"}) {
        EXPECT_NE(novice->FindSkin(look), nullptr) << look;
    }
    expectAnimations(*novice, {"waiting", "walking"});
    const auto captain = skeletonOf(HeroSkeletonNames::SuperHeroPrefab);
    expectAnimations(*captain, CaptainAnimations);
    for (int cos = 0; cos < Model::SuperHeroModel::CostumeCount; ++cos) {
        const std::string skin
            = Model::SuperHeroModel::SuperHeroCostumeSkinName(static_cast<Model::CaptainCostume>(cos));
        EXPECT_NE(captain->FindSkin(skin), nullptr) << "costume " << cos;
    }
}

namespace {

std::filesystem::path screenshotFolder()
{
    return TestSupport::ScreenshotFolder();
}

// Figures posed at chosen moments of their animations on one screen: each is slowed or sped so that, after the
// sheet's frames, it stands where it was asked to.
class FigureSheet {
public:
    // Both the time scale in Add and the run in Shoot use this number. They have to agree, or the
    // figures stop at other moments than the ones asked for.
    static constexpr int Frames = 8;

    explicit FigureSheet(const std::string& backdrop)
        : m_root(m_ui.Object("sheet"))
    {
        m_root.AddComponent<UI::Panel>();
        auto& back = m_ui.Object("backdrop", &m_root).AddComponent<UI::Sprite>();
        back.SetSpriteName("white");
        // The sheet's origin is its centre, so x runs from -720 to 720 and y from -380 to 380.
        // expectFigureAt relies on the same size.
        back.SetDimensions(1440, 760);
        back.SetColour(UI::Colour::FromHex(backdrop));
    }

    // Places one figure; `at` is the moment as a fraction of the animation, 0 being its start. An
    // empty skin leaves the one the skeleton comes with.
    void Add(const std::string& prefab, const std::string& skin, const std::string& animation, float at, float x,
        float y, float scale, bool facingLeft = false)
    {
        auto& figure = m_ui.Object(prefab, &m_root).AddComponent<Skeletal::SkeletonAnimation>();
        figure.SetSkeleton(HeroSkeletonNames::SkeletonName(prefab));
        if (!skin.empty()) {
            figure.SetSkin(skin);
        }
        figure.SetAnimation(animation, true);
        // Spreads the wanted part of the animation over the sheet's frames. For at = 0.5 of a 2 s
        // animation, 1 s has to pass in 8 frames, so the scale is 1 / (8 x frame time). With at =
        // 0 the scale is 0 and the figure holds its first pose. The skeleton must be set before,
        // as the duration is read from it.
        figure.SetTimeScale(at * figure.AnimationDuration(animation)
            / static_cast<float>(Frames * TestSupport::EngineHarness::FrameTime));
        figure.SetDepth(1);
        figure.GetTransform().SetLocalPosition({x, y, 0});
        // A negative x scale mirrors the figure about its own position, so x still says where it
        // stands.
        figure.GetTransform().SetLocalScale({facingLeft ? -scale : scale, scale, 1});
    }

    // Call it once, after the last Add: the time scales are reckoned for a single run of these
    // frames, and a second run would carry each figure twice as far.
    std::filesystem::path Shoot(const std::string& name)
    {
        m_ui.RunFrames(Frames);
        const std::filesystem::path file = screenshotFolder() / ("valorkeep-figures-" + name + ".png");
        m_ui.Loop().SaveScreenshot(file);
        return file;
    }

private:
    // Comes before m_root because members are initialised in the order of declaration, and m_root
    // refers to an object made by this harness.
    TestSupport::UiHarness m_ui;
    Engine::GameObject& m_root;
};

// A figure's body covers the backdrop where the figure stands (x, feet at y, in sheet units, 90 tall).
void expectFigureAt(const std::filesystem::path& file, float x, float feet)
{
    const TestSupport::Screenshot shot(file);
    ASSERT_TRUE(shot.Loaded());
    const int column = static_cast<int>(720 + x);
    // Sheet units become pixels with the origin at the centre and y turned downwards, and the
    // pixel taken lies 30 above the feet. For x = -650 and feet at 200 that is column 70, row 150.
    // It is compared with a corner pixel, which shows bare backdrop.
    EXPECT_NE(shot.At(column, static_cast<int>(380 - feet - 30)), shot.At(2, 2)) << file;
}

// The position of a name is used as its class number, for instance for hitMoment, so the order
// must be kept.
const std::vector<std::string> Classes{"Warrior", "Magician", "Thief", "Archer", "Lancer", "Witch", "Summoner",
    "BlackMagician", "Sorcerer", "Knight", "Fighter", "Necromancer", "Priest", "Paladin", "ElfWarrior", "ElfArcher",
    "Angel", "Devil", "Merchant", "Gunner", "WitchDoctor", "Alchemist"};

} // namespace

// At their field size (half the drawn one): every class walking, and below striking at its hit.
TEST(HeroFigures, SheetOfEveryClassWalkingAndStriking)
{
    FigureSheet sheet("6B5B4B");
    for (std::size_t i = 0; i < Classes.size(); ++i) {
        const int type = static_cast<int>(i);
        // Eleven columns from -650 to 650. Priest, at index 12, falls in column 1 of the second
        // row: x = -520, walking at y = 30 and striking at y = -310.
        const float x = -650 + 130 * static_cast<float>(i % 11);
        const float row = static_cast<float>(i / 11);
        const std::string prefab = "Prefab/Heros/" + Classes[i];
        sheet.Add(prefab, "normal", "walking", 0.3f, x, 200 - 170 * row, 0.5f);
        // Turns the hit's second into a fraction of the attack, taking 0.3 s to follow the blow:
        // 0.4 / 0.7 is about 0.57 for melee, 0.2 / 0.5 = 0.4 for the ranged classes.
        sheet.Add(prefab, "normal", "attack", hitMoment(type) / (hitMoment(type) + 0.3f), x, -140 - 170 * row, 0.5f);
    }
    expectFigureAt(sheet.Shoot("classes"), -650, 200);
}

// As drawn, to judge the detail; run on demand (--gtest_also_run_disabled_tests), as the two sheets above and
// below already show every figure at its size.
TEST(HeroFigures, DISABLED_SheetOfTheClassesAsDrawn)
{
    FigureSheet sheet("7CC36A");
    for (std::size_t i = 0; i < Classes.size(); ++i) {
        // Eight columns and three rows; i / 8 is a whole-number division made before the cast, so
        // the rows lie at 150, -100 and -350.
        sheet.Add("Prefab/Heros/" + Classes[i], "normal", "waiting", 0.1f, -640 + 180 * static_cast<float>(i % 8),
            150 - 250 * static_cast<float>(i / 8), 1);
    }
    // The 22 classes end in the sixth column of the last row, which leaves this place in the
    // eighth free for a novice.
    sheet.Add(HeroSkeletonNames::NovicePrefab, "00_newbie", "waiting", 0.1f, 620, -350, 1);
    expectFigureAt(sheet.Shoot("closeup"), -640, 150);
}

// A walk and an attack of three ways of fighting, moment by moment, as drawn; run on demand like the one above.
TEST(HeroFigures, DISABLED_StripsOfWalksAndAttacks)
{
    FigureSheet sheet("7CC36A");
    const Strings fighters{"Warrior", "Archer", "Magician"};
    for (std::size_t f = 0; f < fighters.size(); ++f) {
        for (int moment = 0; moment < 8; ++moment) {
            const bool walk = moment < 3;
            // Moments 0 to 2 show the walk at 0, 1/3 and 2/3; moments 3 to 7 show the attack at 0,
            // 0.2, 0.4, 0.6 and 0.8.
            const float at = walk ? static_cast<float>(moment) / 3 : static_cast<float>(moment - 3) / 5;
            sheet.Add("Prefab/Heros/" + fighters[f], "normal", walk ? "walking" : "attack", at,
                -630 + 175 * static_cast<float>(moment), 140 - 250 * static_cast<float>(f), 1);
        }
    }
    sheet.Shoot("strips");
}

// The four looks of three classes, the SS classes striking, the novices, the captain in every costume and a
// unique hero hit, dead and cheering.
TEST(HeroFigures, SheetOfLooksSSClassesNovicesAndCostumes)
{
    FigureSheet sheet("3E3A4A");
    const Strings looks{"normal", "enhanced", "epic", "epic_enhanced"};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t l = 0; l < looks.size(); ++l) {
            // Steps of nine pick Warrior, Knight and Merchant. l + 4 * i numbers the columns 0 to
            // 11, so each class's four looks stand side by side.
            sheet.Add("Prefab/Heros/" + Classes[i * 9], looks[l], "waiting", 0.2f,
                -660 + 110 * static_cast<float>(l + 4 * i), 230, 0.5f);
        }
    }
    for (int type = 23; type <= 30; ++type) {
        sheet.Add(HeroSkeletonNames::SSClassHeroPrefab(type), "", "attack", 0.55f,
            -640 + 140 * static_cast<float>(type - 23), 40, 0.65f);
    }
    for (int n = 0; n < 4; ++n) {
        // The first look has no number and the others end in 2 to 4. They form a block of two by
        // two, each a quarter of the walk further on than the one before.
        sheet.Add(HeroSkeletonNames::NovicePrefab, n == 0 ? "00_newbie" : "00_newbie" + std::to_string(n + 1),
            "walking", 0.25f * static_cast<float>(n), 520 + 50 * static_cast<float>(n % 2),
            130 - 90 * static_cast<float>(n / 2), 0.5f, true);
    }
    for (int cos = 0; cos < Model::SuperHeroModel::CostumeCount; ++cos) {
        // Even costumes run and odd ones strike, so one row shows both movements.
        sheet.Add(HeroSkeletonNames::SuperHeroPrefab,
            Model::SuperHeroModel::SuperHeroCostumeSkinName(static_cast<Model::CaptainCostume>(cos)),
            cos % 2 == 0 ? "run" : "attack1", cos % 2 == 0 ? 0.3f : 0.5f, -650 + 140 * static_cast<float>(cos), -200,
            0.6f);
    }
    const Strings poses{"hit", "dead", "win"};
    for (std::size_t p = 0; p < poses.size(); ++p) {
        // Takes the unique heroes of classes 0, 7 and 14, one for each pose.
        sheet.Add(HeroSkeletonNames::UniqueHeroPrefab(static_cast<int>(p) * 7), "", poses[p], 0.45f,
            -650 + 140 * static_cast<float>(p), -340, 0.5f);
    }
    expectFigureAt(sheet.Shoot("looks"), -650, -200);
}
