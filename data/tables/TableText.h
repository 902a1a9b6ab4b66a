#pragma once

#include <string>

namespace Model {

// The text of a table's text key in the current language, unformatted: the table's owner formats it with its own
// values. A key the text table lacks (or a table not loaded yet) shows as itself.
std::string TableText(const std::string& key);

} // namespace Model
