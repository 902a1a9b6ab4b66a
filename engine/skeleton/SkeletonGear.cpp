/*
 * Translates the slot and piece names of the JSON into the gear enumerations. Set chooses the
 * field and the name table for a slot, and pick turns the piece's place in that table into the
 * enumerator of the same value. Each table must therefore match its enumeration entry for entry; a
 * name out of place would still compile but select the wrong piece.
 */
#include "engine/skeleton/SkeletonGear.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Skeletal {
namespace {

// The names in the JSON, in enumeration order.
constexpr std::array<std::string_view, 21> WeaponNames{"none", "sword", "greatsword", "dagger", "bow", "spear", "staff",
    "orbstaff", "wand", "scythe", "hammer", "mace", "fists", "gun", "cannon", "trident", "totem", "coins", "flask",
    "pickaxe", "baguette"};
// The stated size has to grow with the list: too many names fail to compile, but too few leave
// blank entries at the end.
constexpr std::array<std::string_view, 5> OffhandNames{"none", "shield", "towershield", "book", "dagger"};
constexpr std::array<std::string_view, 25> HeadNames{"none", "hair", "helmet", "plumedhelmet", "wingedhelmet",
    "hornedhelmet", "hood", "wizardhat", "witchhat", "cap", "mitre", "headband", "circlet", "halo", "horns", "tophat",
    "tricorn", "goggles", "bandana", "bearhood", "minerhelmet", "chefhat", "rainhood", "jesterhat", "wolfhood"};
constexpr std::array<std::string_view, 7> FaceNames{"none", "elfears", "mask", "scarf", "skull", "beard", "glow"};
constexpr std::array<std::string_view, 7> BackNames{
    "none", "cape", "quiver", "wings", "batwings", "backpack", "tatters"};
// Has no "none", so an outfit can be changed but not taken off.
constexpr std::array<std::string_view, 5> OutfitNames{"tunic", "robe", "armour", "coat", "skirt"};

template <typename Piece, std::size_t N>
void pick(Piece& out, const std::array<std::string_view, N>& names, const std::string& slot, const std::string& piece)
{
    // The match is exact, including case: "bow" is found at index 4, which is Weapon::Bow. Without
    // a match `out` is left unchanged.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == piece) {
            out = static_cast<Piece>(i);
            return;
        }
    }
    throw std::runtime_error("unknown " + slot + " " + piece);
}

} // namespace

void SkeletonGear::Set(const std::string& slot, const std::string& piece)
{
    if (slot == "weapon") {
        pick(weapon, WeaponNames, slot, piece);
    } else if (slot == "offhand") {
        pick(offhand, OffhandNames, slot, piece);
    } else if (slot == "head") {
        pick(head, HeadNames, slot, piece);
    } else if (slot == "face") {
        pick(face, FaceNames, slot, piece);
    } else if (slot == "back") {
        pick(back, BackNames, slot, piece);
    } else if (slot == "outfit") {
        pick(outfit, OutfitNames, slot, piece);
    } else {
        throw std::runtime_error("unknown gear slot " + slot);
    }
}

} // namespace Skeletal
