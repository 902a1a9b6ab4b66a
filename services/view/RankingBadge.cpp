/*
 * Formats a rank with its movement and runs the fade and pulse that a subclass drives. showRank
 * writes the marked-up text and starts the pulse; the end of the pulse goes to the subclass's
 * rankingTweenFinished, and clearMarker later restores the bare rank from m_curRanking. Awake must
 * have run before anything touches the label, tweens or button picture, because the bound pointers
 * are used without a check.
 */
#include "services/view/RankingBadge.h"

#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "shell/overlay/ToastMessage.h"

namespace View {

std::string RankingBadge::RankText(int rank)
{
    return Platform::StringFormat::Format("{0:#,##0}", {rank});
}

std::string RankingBadge::RankText(int rank, int befRanking)
{
    if (befRanking == -1) {
        return RankText(rank);
    }
    // Positive when the rank number fell: 1,250 to 1,234 gives 16 and the up arrow, the reverse
    // gives -16, printed as 16 after the down arrow. An unchanged rank shows an up arrow with 0.
    const int change = befRanking - rank;
    if (change < 0) {
        return Platform::StringFormat::Format("{0:#,##0}[0000FF] (\u2193{1:#,##0})[-]", {rank, -change});
    }
    return Platform::StringFormat::Format("{0:#,##0}[FF0000] (\u2191{1:#,##0})[-]", {rank, change});
}

void RankingBadge::Awake()
{
    Ranking = &UI::Layout::Bind<UI::Label>(*this, "Badge/Ranking");
    AppearTween = &UI::Layout::Bind<UI::TweenAlpha>(*this, "Badge");
    RankingTween = &UI::Layout::Bind<UI::TweenScale>(*this, "Badge/Ranking");
    RefreshButtonImage = &UI::Layout::Bind<UI::Sprite>(*this, "Badge/RefreshButton");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Badge/RefreshButton").AddOnClick([this] { Refresh(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Badge/CloseButton").AddOnClick([this] { Close(); });
    RankingTween->SetOnFinished([this] { rankingTweenFinished(); });
    // One tween plays both the fade in and the fade out, so the flag decides whether its end hides
    // the object.
    AppearTween->SetOnFinished([this] {
        if (m_bIsClosing) {
            Owner().SetActive(false);
        }
    });
}

const std::string& RankingBadge::Text() const
{
    return Ranking->Text();
}

void RankingBadge::Close()
{
    m_bIsClosing = true;
    AppearTween->PlayReverse();
}

void RankingBadge::showRank(int rank, int befRanking)
{
    Ranking->SetText(RankText(rank, befRanking));
    m_curRanking = rank;
    // Drops a marker countdown still running for the previous rank; otherwise it could strip the
    // new marker in the middle of its pulse.
    m_needUpdateRank = false;
    RankingTween->ResetToBeginning();
    RankingTween->PlayForward();
    setRefreshAllowed(false);
}

void RankingBadge::setRefreshAllowed(bool allowed)
{
    RefreshButtonImage->SetSpriteName(allowed ? RefreshSprite : RefreshDisabledSprite);
}

void RankingBadge::clearMarker()
{
    Ranking->SetText(RankText(m_curRanking));
    m_needUpdateRank = false;
}

void RankingBadge::refusedRefresh(int minutesLeft)
{
    ToastMessage::ShowRaw(Model::TextManager::Instance().Get("CanNotRefreshRanking", {minutesLeft}));
}

} // namespace View
