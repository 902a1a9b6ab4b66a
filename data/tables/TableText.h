#pragma once

#include <string>

namespace Model {

// The text of a table's text key in the current language, through the game's text hook (the key itself until
// the text table is installed).
std::string TableText(const std::string& key);

} // namespace Model
