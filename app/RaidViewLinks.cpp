/*
 * Defines the constructor and destructor out of line; the header's member initialisers connect the
 * links.
 */
#include "app/RaidViewLinks.h"

namespace App {

RaidViewLinks::RaidViewLinks() = default;
RaidViewLinks::~RaidViewLinks() = default;

} // namespace App
