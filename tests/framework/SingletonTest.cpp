#include <gtest/gtest.h>

#include "framework/model/HeroGenerator.h"
#include "framework/model/ModelBase.h"
#include "framework/model/StatusHolder.h"

using namespace QMModel;

namespace {

class SelfReferringRecord final : public StatusHolder<SelfReferringRecord> {
public:
    int initializeRuns = 0;
    SelfReferringRecord* seenDuringInitialize = nullptr;

    void Initialize() override
    {
        ++initializeRuns;
        seenDuringInitialize = &Instance();
    }
    bool Load(MemoryStream&, std::int32_t) override { return true; }
    void Save(MemoryStream&) override { }
    void Reset() override { }
};

class CountingModel final : public ModelBase<CountingModel> {
public:
    int loads = 0;
    void loadDataFile() override { ++loads; }
    void InitAsFirstPlay() override { }
};

} // namespace

TEST(StatusHolder, InstanceInitializesOnceAndInitializeSeesTheSameObject)
{
    SelfReferringRecord& record = SelfReferringRecord::Instance();
    EXPECT_EQ(&SelfReferringRecord::Instance(), &record);
    EXPECT_EQ(record.initializeRuns, 1);
    EXPECT_EQ(record.seenDuringInitialize, &record);
}

TEST(ModelBase, InstanceIsMadeOnceAndRunsNothing)
{
    CountingModel& model = CountingModel::Instance();
    EXPECT_EQ(model.loads, 0);
    model.loadDataFile();
    EXPECT_EQ(CountingModel::Instance().loads, 1);
    EXPECT_EQ(&CountingModel::Instance(), &model);
}

TEST(HeroGenerator, CreateIfNeedIsNotImplemented)
{
    Model::HeroGenerator generator;
    try {
        generator.createIfNeed();
        ADD_FAILURE() << "createIfNeed returned";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "not implemented");
    }
}
