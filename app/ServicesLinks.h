#pragma once

#include "framework/link/IGameServicesLink.h"
#include "services/link/AutoRewardCoupons.h"
#include "services/link/GameServicesLink.h"
#include "services/link/ReviewLinks.h"

namespace App {

// The online services' implementations of the links the layers below them own: the game-services sign-in, the
// automatic rewards' coupon applier and the review prompt; the daily missions' are App::MissionsLinks and the
// rankings' App::RankingLinks.
class ServicesLinks {
public:
    ServicesLinks() = default;
    ServicesLinks(const ServicesLinks&) = delete;
    ServicesLinks& operator=(const ServicesLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    Model::GameServicesLink m_gameServices;
    Model::AutoRewardCoupons m_coupons;
    View::DungeonReviewLink m_dungeonReview;
    View::ShellReviewLink m_shellReview;

    Use<QMModel::IGameServicesLink, QMModel::NullGameServicesLink> m_gameServicesUse{
        QMModel::GameServicesLink, m_gameServices};
    Use<Model::ITownCouponsLink, Model::NullTownCouponsLink> m_couponsUse{Model::TownCouponsLink, m_coupons};
    Use<Model::IDungeonReviewLink, Model::NullDungeonReviewLink> m_dungeonReviewUse{
        Model::DungeonReviewLink, m_dungeonReview};
    Use<Shell::IShellReviewLink, Shell::NullShellReviewLink> m_shellReviewUse{Shell::ShellReviewLink, m_shellReview};
};

} // namespace App
