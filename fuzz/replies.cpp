// The service replies the game reads are outside input: each body is handed to every reader, as any of them may
// receive any body (a stand-in service, a captive portal, a damaged reply). Each must answer or refuse it with an
// error. The stored list of redeemed reward keys is read here too: it is JSON text a damaged preference store
// hands back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/model/CloudSaveManager.h"
#include "platform/log/Log.h"
#include "services/CouponManager.h"
#include "town/AutoRewardReplies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    using Model::AutoRewardReplies;
    AutoRewardReplies::HasReward(body);
    AutoRewardReplies::RewardKeys(body);
    AutoRewardReplies::CouponAccepted(body);
    AutoRewardReplies::UsedKeys(body);
    // A coupon's reward keys, each read as the manager reads its values, scaled or not.
    Model::CouponManager coupon;
    if (coupon.Parse(body)) {
        for (const auto& [key, value] : coupon.GetRewards()) {
            Model::CouponManager::GetValueBase(coupon.GetRewards(), key);
            Model::CouponManager::GetValueBase(coupon.GetRewards(), key, &Model::CouponManager::translateByLevel);
        }
    }
    QMModel::CloudSaveManager::ReadSaveReply(body);
    try {
        const auto [result, image] = QMModel::CloudSaveManager::ReadLoadReply(body);
        if (image && result != QMModel::CloudSaveResult::LoadSuccess) {
            __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    return 0;
}
