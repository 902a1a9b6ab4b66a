#pragma once

#include <cstdint>

#include "data/CaptainCostume.h"
#include "shell/popup/PopupFigure.h"

namespace Model {
class ValorkeepDataRow;
}

namespace View::HeroFigures {

// The looks of the heroes the popups show standing.
// A store class's hero as its store-table row dresses it (normal, enhanced, epic).
PopupFigure::Look Hero(const Model::ValorkeepDataRow& row);
// The unique hero of a store class 0 .. 21.
PopupFigure::Look Unique(std::int32_t type);
// The hero of an SS class 23 .. 30.
PopupFigure::Look SSClass(std::int32_t type);
// The captain in a costume.
PopupFigure::Look Captain(Model::CaptainCostume costume);

} // namespace View::HeroFigures
