/*
 * Lists a raid's best players and opens the heroes of the one that is pressed. Show keeps a
 * pointer to the ranking and creates the popup, and prepareItems adds one row per player, each
 * holding just a reference to that ranking and its index. Texts are therefore read from the
 * ranking whenever a cell is updated. ShowHeros requests the player's heroes and passes them to
 * WorldRaidHighRankersHerosPopup, with isRequesting shared by all the rows as the lock.
 */
#include "raid/view/WorldRaidHighRankersPopup.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/WorldRaidEntrace.h"
#include "raid/view/WorldRaidHighRankersHerosPopup.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

std::string Format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args)
{
    return Platform::StringFormat::Format(pattern, args);
}

} // namespace

std::string WorldRaidHighRankersPopupCellData::NickName() const
{
    // The nickname is looked up by row index, so the index must lie within the ranking; UpdateData
    // checks this before calling.
    return Format("{0} : {1}", {Model::TextManager::Instance().Get("WorldRaidNick"), m_ranking.Nick(Index())});
}

std::string WorldRaidHighRankersPopupCellData::Score() const
{
    // The index counts from 0 and the rank from 1, so row 0 reads as rank 1. The score is grouped
    // in thousands, 1234567 as 1,234,567, and a score of 0 still prints its digit.
    return Format("{0} : {1:#,##0}",
        {Model::TextManager::Instance().Get("WorldRaidRankN", Index() + 1), m_ranking.Score(Index())});
}

void WorldRaidHighRankersPopupCell::Awake()
{
    NickName = &UI::Layout::Bind<UI::Label>(*this, "NickName");
    Score = &UI::Layout::Bind<UI::Label>(*this, "Score");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "HerosButton").AddOnClick([this] { ShowHeros(); });
}

void WorldRaidHighRankersPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another kind casts to null, and both UpdateData and ShowHeros then do nothing.
    m_data = std::dynamic_pointer_cast<WorldRaidHighRankersPopupCellData>(data);
    UpdateData();
}

void WorldRaidHighRankersPopupCell::UpdateData()
{
    // A refill by the raid client may have shortened the list under the row.
    if (m_data && m_data->Index() < m_data->Ranking().size()) {
        NickName->SetText(m_data->NickName());
        Score->SetText(m_data->Score());
    }
}

void WorldRaidHighRankersPopupCell::ShowHeros()
{
    if (isRequesting || !m_data) {
        return;
    }
    // Raised before the request so that a second press on this or another row is ignored. It is
    // lowered below when no heroes come; otherwise the heroes popup lowers it when it closes, is
    // destroyed or cannot be made.
    isRequesting = true;
    // Row and raid are copied out now, and the callback captures the row number instead of the
    // cell, which may show another player or be gone by the time the reply comes.
    const int row = m_data->Index();
    const Model::WorldRaid::Type raid = m_data->Ranking().GetType();
    Model::WorldRaidModel::Instance()->RequestHighRankerStat(
        raid, row, [row](const std::vector<Model::HeroStatDesc>* heroes, const std::string* nickname) {
            if (heroes == nullptr) {
                isRequesting = false;
                return;
            }
            // An empty list is not a failure: the popup opens and shows its own empty notice. A
            // missing nickname becomes an empty text.
            WorldRaidHighRankersHerosPopup::Show(*heroes, row, nickname != nullptr ? *nickname : std::string());
        });
}

void WorldRaidHighRankersPopup::RegisterTemplate()
{
    Layout::Register(CellPath, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<WorldRaidHighRankersPopupCell>();
    });
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidHighRankersPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidHighRankersPopup>(); });
}

void WorldRaidHighRankersPopup::Show(Model::WorldRaidRanking& ranking)
{
    // Only the address is kept, so the ranking must outlive the popup and its rows. It is set
    // before CreatePopup so that StartPopup finds it.
    m_ranking = &ranking;
    PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::WorldRaidHighRankersPopup, PopupEnums::PopupAddType::Overlap);
}

void WorldRaidHighRankersPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    NoRanking = &UI::Layout::BindObject(*this, "Body/NoRanking");
    ItemGrid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
}

void WorldRaidHighRankersPopup::StartPopup()
{
    prepareItems();
}

void WorldRaidHighRankersPopup::prepareItems()
{
    // The pointer is null until the first Show, and that counts as an empty ranking.
    const bool empty = m_ranking == nullptr || m_ranking->size() == 0;
    NoRanking->SetActive(empty);
    // Old rows go first, even for an empty ranking, so that building the list again does not add
    // to what was there.
    ItemGrid->ClearItem(false);
    if (!empty) {
        for (int row = 0; row < m_ranking->size(); ++row) {
            auto data = std::make_shared<WorldRaidHighRankersPopupCellData>(*m_ranking);
            // The index is all that tells one row from another, as they share the same ranking.
            data->SetIndex(row);
            ItemGrid->AddItem(data, false);
        }
    }
    ItemGrid->UpdateAllCellBound();
    ItemGrid->UpdateAllCellData();
}

} // namespace View
