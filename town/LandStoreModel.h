#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ValorkeepData.h"
#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"
#include "framework/model/QMHeartBeatListner.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The town's economy of lands and stores: buying a store on a new land, the store grade and level upgrades,
// construction over the heartbeat, the build score, the unbuilt classes and the notices to the town's views
// after a purchase. Everything it changes lives in the saved records. Main thread only.
class LandStoreModel final : public QMModel::ModelBase<LandStoreModel>, public QMModel::QMHeartBeatListner {
public:
    static constexpr int StoreClasses = 22;
    static constexpr int SuperHeroHouseSizePerStore = 2;
    static const std::array<std::string_view, StoreClasses> SkinName;

    // A notice without arguments. Two are the same callback when they name the same object and operation, so
    // a view that registers again replaces its earlier registration.
    struct PurchaseCallback {
        const void* Object = nullptr;
        std::string Operation;
        std::function<void()> Call;
    };

    // A store's grade or level changed: the town strip rebinds its store cells.
    QMModel::Signal<> StoreCellsChanged;

    void loadDataFile() override;
    void InitAsFirstPlay() override;
    // Advances construction, except during the tutorial.
    void Pulse(float seconds) override;

    // Buys a store of the class on a new land, paid from the default row's currency. Refused, with nothing
    // taken, when the class already stands in the town, no land is left, or the money is short; a refusal of
    // the land record gives the price back.
    bool tryBuyStoreLand(int storeType);
    // Throws std::logic_error for an open type other than gold (0) or gems (1).
    bool canBuyStore(int storeType);
    bool CanUpgradeStore(int type);
    // The epic grade for gold.
    bool tryUpgradeStore(int type);
    // The enhanced level for gems.
    bool tryLevelStore(int type);
    bool existStoreLevel(int type) const;
    bool existStoreGrade(int type) const;
    int MaxStoreLevel(int) const { return ValorkeepData::MaxStoreLevel; }
    int StoreLevel(int type) const;

    int BuildScore() const { return BuildScoreValue.Value(); }
    // Runs under the land-list lock during a purchase: it only reads the lands.
    void CalculateBuildScore();
    int RemainStore() const;
    // Ascending.
    std::vector<int> RemainStoreTypes() const;
    // The land count while below 22, else -1.
    int nextStoreType() const;
    // Ascending; a grade outside 0 .. 2 throws std::out_of_range.
    std::vector<int> StoresFilteredByGrade(int grade);
    // A new town: the finished stores of the free classes, in class order.
    void ResetLandStatus();

    void registBuyLandStakeHolder(PurchaseCallback callback);
    void registBuyStoreStakeHolder(PurchaseCallback callback);
    // Every land-bought callback, then every store-bought callback.
    void CallLandStoreStakeholders();

    bool IsSwitchMode() const { return m_bIsSwitchMode; }
    // Flips the flag and answers its value from before.
    bool testAndChangeSwitchMode();

    // "warrior_store" at level 0 or below, "warrior_store_2" at level 1.
    static std::string StoreSkinName(int type, int level);
    // At the store's saved level.
    static std::string StoreSkinName(int type);

private:
    static const ValorkeepDataRow& defaultRow(int storeType);
    static void regist(std::vector<PurchaseCallback>& list, PurchaseCallback callback);
    void reset();

    std::vector<PurchaseCallback> m_landBuyStakeHolder;
    std::vector<PurchaseCallback> m_storeBuyStakeHolder;
    bool m_bIsSwitchMode = false;
    QMModel::SecValueInt32 BuildScoreValue;
};

} // namespace Model
