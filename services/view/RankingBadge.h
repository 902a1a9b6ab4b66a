#pragma once

#include <string>

#include "engine/Component.h"

namespace UI {
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace UI

namespace View {

// What the two rank badges share: the rank label, the refresh button's picture, the fade and the pulse played
// when a new rank arrives, the rank's text with its change since the rank shown before, and the toast of a
// refresh asked for too early. The badge's object is the template's root; it is hidden until its first rank.
class RankingBadge : public Engine::Component {
public:
    static constexpr const char* RefreshSprite = "ui_ranking_refresh";
    static constexpr const char* RefreshDisabledSprite = "ui_ranking_refresh_disable";
    // Seconds of the change marker after the pulse ended.
    static constexpr float MarkerSeconds = 5;

    // The rank alone, "1,234".
    static std::string RankText(int rank);
    // The rank with its change: a red up arrow for a rank number that fell or stayed, a blue down arrow for one
    // that grew; the rank alone when there was none before (-1).
    static std::string RankText(int rank, int befRanking);

    // The refresh button: a new rank once the refresh rest is over, else the toast with the minutes left.
    virtual void Refresh() = 0;
    // The close control: fades out for good.
    void Close();
    int CurrentRanking() const { return m_curRanking; }
    const std::string& Text() const;
    bool IsClosing() const { return m_bIsClosing; }

protected:
    void Awake() override;

    // Writes the rank with its change, keeps it and pulses the label.
    void showRank(int rank, int befRanking);
    void setRefreshAllowed(bool allowed);
    // The change marker goes: the rank alone.
    void clearMarker();
    static void refusedRefresh(int minutesLeft);
    virtual void rankingTweenFinished() = 0;

    UI::Label* Ranking = nullptr;
    UI::TweenAlpha* AppearTween = nullptr;
    UI::TweenScale* RankingTween = nullptr;
    UI::Sprite* RefreshButtonImage = nullptr;
    bool m_bIsShowing = false;
    bool m_bIsClosing = false;
    bool m_needUpdateRank = false;
    int m_curRanking = -1;
};

} // namespace View
