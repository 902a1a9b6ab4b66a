#pragma once

#include <functional>
#include <string>

namespace View::ShopDialogs {

// The yes/no question with a text key's text; `yes` runs on confirm.
void Ask(const std::string& message, std::function<void()> yes);
// A message with one button.
void Tell(const std::string& message);

} // namespace View::ShopDialogs
