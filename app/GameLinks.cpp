#include "app/GameLinks.h"

namespace App {

GameLinks::GameLinks() = default;

GameLinks::~GameLinks() = default;

} // namespace App
