/*
 * Holds the decoration tables per plane and runs the placing, switching and selling modes on a few
 * member fields. A purchase begins with SetPlacingMode, which hands the row to the plane and tells
 * the view. It ends in CancelPlacingMode, which charges nothing, or in DecoItemPlaced, which
 * charges the wallet; both go through endPlacing. Planes are looked up in DecorationStatus when
 * needed.
 */
#include "town/DecorationModel.h"

#include <stdexcept>
#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "town/RoadModel.h"

namespace Model {
namespace {

constexpr std::int32_t BoughtWithGold = 0;

} // namespace

void DecorationModel::loadDataFile()
{
    // The position in the array is the plane number, so this order must stay. Assigning here
    // destroys any earlier tables, which is why the row pointers and cells are rebuilt below.
    m_planeData = {std::make_unique<DecorationFrontDataFile>(), std::make_unique<DecorationBackDataFile>(),
        std::make_unique<DecorationSkyDataFile>()};
    for (std::size_t plane = 0; plane < Planes; ++plane) {
        DecorationDataFile& table = *m_planeData[plane];
        table.prepare();
        std::vector<const DecorationDataRow*>& rows = m_dataList[plane];
        rows.clear();
        for (std::int32_t i = 0; i < table.Length(); ++i) {
            rows.push_back(&table.getData(i));
        }
        std::vector<PurchaseDecoCellData>& cells = m_cellData[plane];
        cells.clear();
        // Two rows share a cell: 5 rows give (0, 1), (2, 3) and (4, none), so readers must allow
        // for a null second row.
        for (std::size_t i = 0; i < rows.size(); i += 2) {
            cells.push_back({rows[i], i + 1 < rows.size() ? rows[i + 1] : nullptr});
        }
    }
    resetModes();
}

void DecorationModel::InitAsFirstPlay()
{
    resetModes();
}

void DecorationModel::resetModes()
{
    m_isSwitchMode = false;
    m_curSellingPlane = -1;
    DecorationScoreValue.SetValue(0);
}

const std::vector<const DecorationDataRow*>& DecorationModel::GetPlaneData(int plane) const
{
    static const std::vector<const DecorationDataRow*> none;
    return plane >= 0 && plane < Planes ? m_dataList[static_cast<std::size_t>(plane)] : none;
}

const std::vector<PurchaseDecoCellData>& DecorationModel::GetCellData(int plane) const
{
    if (plane < 0 || plane >= Planes) {
        throw std::out_of_range("Decoration plane " + std::to_string(plane) + " is out of range");
    }
    return m_cellData[static_cast<std::size_t>(plane)];
}

IDecorationLane* DecorationModel::GetDecorationPlane(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    // Also null when the registered plane does not implement IDecorationLane, so callers check the
    // result.
    return dynamic_cast<IDecorationLane*>(DecorationStatus::Instance().GetPlane(static_cast<std::size_t>(index)));
}

int DecorationModel::Lanes() const
{
    return static_cast<int>(DecorationStatus::Instance().Lanes());
}

int DecorationModel::DecorationScore()
{
    // The planes' part is as old as the last CalcDecorationScore, while the roads are asked on
    // each call.
    return DecorationScoreValue.Value() + RoadModel::Instance().DecorationScore();
}

void DecorationModel::CalcDecorationScore()
{
    int sum = 0;
    for (int plane = 0; plane < Planes; ++plane) {
        if (const IDecorationLane* lane = GetDecorationPlane(plane)) {
            sum += lane->DecorationScore();
        }
    }
    DecorationScoreValue.SetValue(sum);
}

QMModel::SecValueInt64& DecorationModel::walletOf(const DecorationDataRow& row)
{
    CommonStatus& common = CommonStatus::Instance();
    // Any sell type other than gold is paid in gems. The reference lets DecoItemPlaced subtract
    // from the wallet itself.
    return row.SellType.Value() == BoughtWithGold ? common.Gold : common.MagicStone;
}

bool DecorationModel::canDecoPurchase(const DecorationDataRow& row) const
{
    return walletOf(row).Value() >= row.Price.Value();
}

bool DecorationModel::canDecoPurchase() const
{
    return m_curPlacingItem != nullptr && canDecoPurchase(*m_curPlacingItem);
}

bool DecorationModel::SetPlacingMode(int plane, const DecorationDataRow& row)
{
    // Only the address is kept, so the row must outlive the placing. The price is not checked
    // here, and a plane that is not registered still starts the mode.
    m_curPlacingItem = &row;
    m_placingPlane = GetDecorationPlane(plane);
    if (m_placingPlane != nullptr) {
        m_placingPlane->SetPlacingItem(&row);
    }
    if (m_viewController != nullptr) {
        m_viewController->SetPlacingMode(true);
    }
    return true;
}

void DecorationModel::CancelPlacingMode()
{
    endPlacing();
}

void DecorationModel::DecoItemPlaced()
{
    if (m_curPlacingItem != nullptr) {
        // Must come before endPlacing, which forgets the row and with it the price.
        walletOf(*m_curPlacingItem).Sub(m_curPlacingItem->Price.Value());
    }
    endPlacing();
    // Raised last, so listeners find IsPlacing already false.
    ItemPlaced();
}

void DecorationModel::endPlacing()
{
    m_curPlacingItem = nullptr;
    if (m_placingPlane != nullptr) {
        m_placingPlane->SetPlacingItem(nullptr);
        m_placingPlane = nullptr;
    }
    if (m_viewController != nullptr) {
        m_viewController->SetPlacingMode(false);
    }
}

bool DecorationModel::testAndChangeSwitchMode(int plane)
{
    const bool ended = m_isSwitchMode;
    if (ended) {
        // The selection belongs to the plane where the mode began, not to the argument, so it is
        // cleared before m_curSwitchingLane is overwritten.
        if (IDecorationLane* switching = GetDecorationPlane(m_curSwitchingLane)) {
            switching->ClearSelected();
        }
    }
    m_isSwitchMode = !ended;
    m_curSwitchingLane = plane;
    m_curSelectedItem = -1;
    return ended;
}

void DecorationModel::SetSwitchItem(int itemIndex)
{
    // With item 4 selected, passing 7 clears the selection and does not select 7.
    m_curSelectedItem = m_curSelectedItem == -1 ? itemIndex : -1;
}

bool DecorationModel::testAndSetSellMode(int plane)
{
    // -1 means no plane is selling. Plane 1 twice enters and leaves; plane 1 and then 0 throws,
    // with 1 still selling.
    if (m_curSellingPlane == -1) {
        m_curSellingPlane = plane;
        return false;
    }
    if (m_curSellingPlane == plane) {
        m_curSellingPlane = -1;
        return true;
    }
    throw std::invalid_argument(
        "m_curSellingPlane = " + std::to_string(m_curSellingPlane) + ", argument = " + std::to_string(plane));
}

std::int64_t DecorationModel::SellPrice(const DecorationDataRow& row)
{
    if (row.SellType.Value() != BoughtWithGold) {
        // Dividing as double keeps the fraction: 13 points give 0.5 * 3300 = 1650, and 10 points
        // give 1269 after the cut.
        return static_cast<std::int64_t>(static_cast<double>(row.Point.Value()) / 26 * 3300);
    }
    return static_cast<std::int64_t>(
        row.Price.Value() * static_cast<double>(CommonHeader::Instance().DecorationItemResellingPriceRate.Value()));
}

} // namespace Model
