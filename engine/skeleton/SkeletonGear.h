#pragma once

#include <string>

namespace Skeletal {

// What an outfitted figure wears and carries, slot by slot; each slot may be empty. A skeleton names its gear
// and a skin may replace any slot (a costume changes the hat and the tool, a grade only the colours).
struct SkeletonGear {
    enum class Weapon {
        None,
        Sword,
        Greatsword,
        Dagger,
        Bow,
        Spear,
        Staff,
        OrbStaff,
        Wand,
        Scythe,
        Hammer,
        Mace,
        Fists,
        Gun,
        Cannon,
        Trident,
        Totem,
        Coins,
        Flask,
        Pickaxe,
        Baguette
    };
    enum class Offhand { None, Shield, TowerShield, Book, Dagger };
    enum class Head {
        None,
        Hair,
        Helmet,
        PlumedHelmet,
        WingedHelmet,
        HornedHelmet,
        Hood,
        WizardHat,
        WitchHat,
        Cap,
        Mitre,
        Headband,
        Circlet,
        Halo,
        Horns,
        TopHat,
        Tricorn,
        Goggles,
        Bandana,
        BearHood,
        MinerHelmet,
        ChefHat,
        RainHood,
        JesterHat,
        WolfHood
    };
    enum class Face { None, ElfEars, Mask, Scarf, Skull, Beard, Glow };
    enum class Back { None, Cape, Quiver, Wings, BatWings, Backpack, Tatters };
    enum class Outfit { Tunic, Robe, Armour, Coat, Skirt };

    Weapon weapon = Weapon::None;
    Offhand offhand = Offhand::None;
    Head head = Head::Hair;
    Face face = Face::None;
    Back back = Back::None;
    Outfit outfit = Outfit::Tunic;

    // Sets `slot` ("weapon", "offhand", "head", "face", "back" or "outfit") to the piece named `piece`; throws
    // std::runtime_error naming what it does not know.
    void Set(const std::string& slot, const std::string& piece);
};

} // namespace Skeletal
