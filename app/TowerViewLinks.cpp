/*
 * Defines the special members out of line; the header's initialisers connect one screen object to
 * three slots.
 */
#include "app/TowerViewLinks.h"

namespace App {

TowerViewLinks::TowerViewLinks() = default;
TowerViewLinks::~TowerViewLinks() = default;

} // namespace App
