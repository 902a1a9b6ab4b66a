/*
 * Shows the town's growth as text and as a bar. FixedUpdate compares both scores and the rate with
 * those it drew last and redraws on a change, while LateUpdate swaps the text between its two
 * forms by the clock. Both go through updateLabel, which reads the scores itself, so an outside
 * caller can refresh the text at any time. The warning stands apart from these updates and follows
 * calls to NotiNotEnoughIfNeeded.
 */
#include "town/panel/HeroHappinessIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/Util.h"
#include "platform/text/StringFormat.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownHeroesLink.h"

namespace View {
namespace {

int decorationScore()
{
    return Model::DecorationModel::Instance().DecorationScore();
}

int buildScore()
{
    return Model::LandStoreModel::Instance().BuildScore();
}

} // namespace

int HeroHappinessIndicator::BarWidth(float growthRate, float width)
{
    // In a frame of 300, a rate of 0.5 gives 150 - 6 = 144, and a rate of 0.01 gives 3 - 6, which
    // is raised to 0.
    return std::max(0, static_cast<int>(std::trunc(growthRate * width)) - BarInset);
}

float HeroHappinessIndicator::growthRate(int decoration, int build)
{
    return Model::TownHeroesLink->GrowthRate(decoration, build);
}

void HeroHappinessIndicator::Start()
{
    timeStamp = QMModel::Util::GetTickCount();
}

void HeroHappinessIndicator::LateUpdate()
{
    if (QMModel::Util::TicksSince(timeStamp) >= ModeSeconds * 1000) {
        isProgressMode = !isProgressMode;
        updateLabel();
        // Counting restarts from now, so a long stall causes one swap, not several in a row.
        timeStamp = QMModel::Util::GetTickCount();
    }
}

void HeroHappinessIndicator::updateLabel()
{
    if (label == nullptr) {
        return;
    }
    const int decoration = decorationScore();
    const int build = buildScore();
    if (isProgressMode) {
        // The cast cuts the fraction off: 0.756 shows as 75%.
        const int percent = static_cast<int>(growthRate(decoration, build) * 100.0f);
        label->SetText(Platform::StringFormat::Format("{0}%", {percent}));
    } else {
        label->SetText(Platform::StringFormat::Format("{0}/{1}", {decoration, build}));
    }
}

void HeroHappinessIndicator::FixedUpdate()
{
    if (progress == nullptr) {
        return;
    }
    // The full width is read once, on the first update that finds a bar, and later rates are
    // measured against it.
    if (progressWidth == 0) {
        progressWidth = static_cast<float>(Width());
        progress->GetTransform().SetLocalPosition({0, 0, 0});
    }
    const int decoration = decorationScore();
    const int build = buildScore();
    const float rate = growthRate(decoration, build);
    if (decoration == befDecoScore && build == befBuildScore && rate == befProgress) {
        return;
    }
    befDecoScore = decoration;
    befBuildScore = build;
    befProgress = rate;
    updateLabel();
    if (rate > 0) {
        progress->Owner().SetActive(true);
        progress->SetWidth(BarWidth(rate, progressWidth));
    } else {
        progress->Owner().SetActive(false);
    }
}

void HeroHappinessIndicator::NotiNotEnoughIfNeeded(bool show)
{
    // Equal scores give no warning, and passing false brings the happy sprite back whatever the
    // scores are.
    const bool warn = show && decorationScore() < buildScore();
    if (NotEnoughLabel != nullptr) {
        NotEnoughLabel->SetActive(warn);
    }
    if (m_Sprite != nullptr) {
        m_Sprite->SetSpriteName(warn ? WarningSprite : HappySprite);
    }
}

} // namespace View
