/*
 * Builds the two reward tables, ranking and tries, from the keys and reward objects held by
 * WorldRaidModel. StartPopup starts prepare, which waits a frame, fits both grids to their panels
 * and fills them. RankingConditions or TryConditions turns the sorted keys into range texts, and
 * fill pairs these with the reward descriptions by position. WorldRaidRewardInfoCell then copies
 * the two texts of its row into its labels.
 */
#include "raid/view/WorldRaidRewardInfoPopup.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "raid/WorldRaidModel.h"
#include "services/CouponManager.h"

namespace View {
namespace {

std::string Format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args)
{
    return Platform::StringFormat::Format(pattern, args);
}

std::string rank(std::int64_t n)
{
    return Model::TextManager::Instance().Get("WorldRaidRankN", n);
}

std::string tries(std::int64_t n)
{
    return Model::TextManager::Instance().Get("WorldRaidTryN", n);
}

// Keeps the order of the keys. std::stoll throws when a key does not start with a number or does
// not fit 64 bits, so the keys must be numeric.
std::vector<std::int64_t> numbers(const std::vector<std::string>& keys)
{
    std::vector<std::int64_t> values;
    for (const std::string& key : keys) {
        values.push_back(std::stoll(key));
    }
    return values;
}

// The search resumes after the inserted text, so a replacement that contains the pattern isn't
// replaced again. The pattern must not be empty: an empty one matches everywhere and the loop
// would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void sizeToPanel(QMViewController::UIReuseGrid& grid, const UI::Widget& panel)
{
    grid.ResizeCellSize(panel.Width() - 10, grid.m_cellHeight + 5, static_cast<float>(panel.Width()),
        static_cast<float>(panel.Height()));
}

// Row i pairs conditions[i] with the reward under keys[i], so keys needs at least as many entries
// as conditions. A key without a reward object still gets its row, described by a manager with no
// rewards set. The grid is refreshed once, after the last row.
void fill(QMViewController::UIReuseGrid& grid, const std::vector<std::string>& conditions,
    const std::vector<std::string>& keys, const QMModel::JsonMap& rewards)
{
    grid.ClearItem(false);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        Model::CouponManager describer;
        const auto reward = rewards.find(keys[i]);
        if (reward != rewards.end()) {
            if (const auto* object = std::get_if<QMModel::JsonMap>(&reward->second.value)) {
                describer.SetRewards(*object);
            }
        }
        auto row = std::make_shared<WorldRaidRewardInfoCellData>();
        row->SetIndex(static_cast<std::int32_t>(i));
        row->SetData(conditions[i], WorldRaidRewardInfoPopup::RewardText(describer.Apply(false)));
        grid.AddItem(row, false);
    }
    grid.UpdateAllCellBound();
    grid.UpdateAllCellData();
}

} // namespace

void WorldRaidRewardInfoCell::Awake()
{
    Condition = &UI::Layout::Bind<UI::Label>(*this, "Condition");
    Reward = &UI::Layout::Bind<UI::Label>(*this, "Reward");
}

void WorldRaidRewardInfoCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // The cast gives null for another kind of data; UpdateData then leaves the labels as they
    // were.
    m_cellData = std::dynamic_pointer_cast<WorldRaidRewardInfoCellData>(data);
    UpdateData();
}

void WorldRaidRewardInfoCell::UpdateData()
{
    if (m_cellData) {
        Condition->SetText(m_cellData->Condition);
        Reward->SetText(m_cellData->Reward);
    }
}

// A key is the last rank of its row, which starts one past the key before. Keys 1, 2, 10, 100 give
// 1, 2, 3~10 and 11~: 2 - 1 is less than 2, so that row names a single rank, and the last row is
// open-ended and ignores its own key. A lone key takes the first branch, and no keys give no rows.
std::vector<std::string> WorldRaidRewardInfoPopup::RankingConditions(const std::vector<std::string>& ascendingKeys)
{
    const std::vector<std::int64_t> k = numbers(ascendingKeys);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (i == 0) {
            rows.push_back(rank(k[0]));
        } else if (i + 1 < k.size()) {
            rows.push_back(k[i] - k[i - 1] >= 2 ? Format("{0}~{1}", {rank(k[i - 1] + 1), rank(k[i])}) : rank(k[i]));
        } else {
            rows.push_back(Format("{0}~", {rank(k[i - 1] + 1)}));
        }
    }
    return rows;
}

// The mirror of RankingConditions, with a key as the fewest tries of its row. Keys 100, 50, 49, 1
// give 100, 99~50, 49 and ~1. The 1 in the last row is fixed and does not come from the last key.
std::vector<std::string> WorldRaidRewardInfoPopup::TryConditions(const std::vector<std::string>& descendingKeys)
{
    const std::vector<std::int64_t> t = numbers(descendingKeys);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == 0) {
            rows.push_back(tries(t[0]));
        } else if (i + 1 < t.size()) {
            rows.push_back(t[i - 1] - t[i] >= 2 ? Format("{0}~{1}", {tries(t[i - 1] - 1), tries(t[i])}) : tries(t[i]));
        } else {
            rows.push_back(Format("~{0}", {tries(1)}));
        }
    }
    return rows;
}

std::string WorldRaidRewardInfoPopup::RewardText(const std::string& description)
{
    std::string text = description;
    // Trailing line breaks go first, or they would turn into a dangling ", ". Thus "Gem : 5\nCoin
    // : 10\n" becomes ": Gem 5, Coin 10", and an empty description becomes ": ".
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    replaceAll(text, "\n", ", ");
    replaceAll(text, " : ", " ");
    return ": " + text;
}

void WorldRaidRewardInfoPopup::RegisterTemplate()
{
    Layout::Register(CellPath, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<WorldRaidRewardInfoCell>();
    });
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidRewardInfoPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidRewardInfoPopup>(); });
}

void WorldRaidRewardInfoPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    RankingPanel = &Bind<UI::Widget>(*this, "Body/RankingPanel");
    TryPanel = &Bind<UI::Widget>(*this, "Body/TryPanel");
    m_rankingGrid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/RankingPanel/ScrollView/Grid");
    m_tryGrid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/TryPanel/ScrollView/Grid");
}

void WorldRaidRewardInfoPopup::StartPopup()
{
    StartRoutine(prepare());
}

Engine::Routine WorldRaidRewardInfoPopup::prepare()
{
    // The panel sizes are read a frame after opening, and the grids are resized before the rows
    // are added.
    co_await Engine::NextFrame();
    sizeToPanel(*m_rankingGrid, *RankingPanel);
    sizeToPanel(*m_tryGrid, *TryPanel);
    prepareRankingRewards();
    prepareTryRewards();
}

void WorldRaidRewardInfoPopup::prepareRankingRewards()
{
    Model::WorldRaidReward* rewards = Model::WorldRaidModel::Instance()->GetWorldRaidReward();
    if (rewards == nullptr) {
        return;
    }
    const std::vector<std::string>& keys = rewards->RankingRewardKeys();
    fill(*m_rankingGrid, RankingConditions(keys), keys, rewards->RankingReward());
}

void WorldRaidRewardInfoPopup::prepareTryRewards()
{
    Model::WorldRaidReward* rewards = Model::WorldRaidModel::Instance()->GetWorldRaidReward();
    if (rewards == nullptr) {
        return;
    }
    const std::vector<std::string>& keys = rewards->TryRewardKeys();
    fill(*m_tryGrid, TryConditions(keys), keys, rewards->TryReward());
}

} // namespace View
