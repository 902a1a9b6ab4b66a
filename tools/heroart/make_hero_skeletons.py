#!/usr/bin/env python3
"""Writes the hero skeletons: every store class with its four looks (normal, enhanced, epic, epic and
enhanced), the novice, the unique heroes, the SS classes and the captain with a look per costume. All are
outfitted figures: each class has its own weapon, headgear and cloak in its class colour, and the better looks
only add trim and glow. Run from the repository root; the files are committed, so the build needs no Python.
    python3 tools/heroart/make_hero_skeletons.py
"""
import json
import os

OUT = "assets/skeletons/Heros"

# Heroes are drawn 180 tall and shown at half size (90); the captain 200 tall, shown at 0.6 (120).
HERO_SIZE = [120, 180]
CAPTAIN_SIZE = [140, 200]

SKIN_TONES = ["#F6D2B0", "#EFC39C", "#D9A57E", "#F9DCC4", "#C68E66"]

# name, accent (the class badge colour), tunic, hair, skin tone index, gear, seconds to the hit.
CLASSES = [
    ("Warrior", "#C62828", "#E0533D", "#6D3B1F", 0,
     {"weapon": "sword", "head": "headband", "back": "cape"}, 0.4),
    ("Magician", "#3D5AFE", "#5C6BC0", "#ECEFF1", 3,
     {"weapon": "staff", "head": "wizardhat", "outfit": "robe", "face": "beard"}, 0.2),
    ("Thief", "#455A64", "#546E7A", "#263238", 1,
     {"weapon": "dagger", "offhand": "dagger", "head": "bandana", "face": "scarf"}, 0.4),
    ("Archer", "#2E7D32", "#66A63A", "#A1662F", 0,
     {"weapon": "bow", "head": "cap", "back": "quiver"}, 0.2),
    ("Lancer", "#1565C0", "#4F8EDB", "#4E342E", 1,
     {"weapon": "spear", "head": "plumedhelmet", "outfit": "armour"}, 0.4),
    ("Witch", "#7B1FA2", "#9C4DCC", "#E65100", 3,
     {"weapon": "wand", "head": "witchhat", "outfit": "robe"}, 0.2),
    ("Summoner", "#00897B", "#26A69A", "#263238", 2,
     {"weapon": "orbstaff", "head": "hood", "outfit": "robe"}, 0.2),
    ("BlackMagician", "#37474F", "#4A4060", "#111111", 4,
     {"weapon": "orbstaff", "head": "hood", "face": "glow", "outfit": "robe", "back": "tatters"}, 0.2),
    ("Sorcerer", "#5E35B1", "#7E57C2", "#FFF59D", 3,
     {"weapon": "wand", "offhand": "book", "head": "circlet", "outfit": "robe"}, 0.2),
    ("Knight", "#78909C", "#3D8BE0", "#5D4037", 0,
     {"weapon": "sword", "offhand": "shield", "head": "helmet", "outfit": "armour", "back": "cape"}, 0.4),
    ("Fighter", "#EF6C00", "#F59E0B", "#212121", 2,
     {"weapon": "fists", "head": "headband"}, 0.4),
    ("Necromancer", "#4E342E", "#3E3A4A", "#ECEFF1", 4,
     {"weapon": "scythe", "head": "hood", "face": "skull", "outfit": "robe", "back": "tatters"}, 0.2),
    ("Priest", "#FBC02D", "#FFF8E1", "#FFCC80", 3,
     {"weapon": "mace", "head": "mitre", "outfit": "robe"}, 0.2),
    ("Paladin", "#B0BEC5", "#F6E7C1", "#FFD54F", 0,
     {"weapon": "hammer", "offhand": "shield", "head": "wingedhelmet", "outfit": "armour"}, 0.4),
    ("ElfWarrior", "#7CB342", "#9CCC65", "#FFF176", 3,
     {"weapon": "sword", "head": "circlet", "face": "elfears", "back": "cape"}, 0.4),
    ("ElfArcher", "#43A047", "#81C784", "#F0E68C", 3,
     {"weapon": "bow", "head": "hood", "face": "elfears", "back": "quiver"}, 0.2),
    ("Angel", "#81D4FA", "#E1F5FE", "#FFE082", 3,
     {"weapon": "wand", "head": "halo", "outfit": "robe", "back": "wings"}, 0.2),
    ("Devil", "#B71C1C", "#6D1B1B", "#1A1A1A", 1,
     {"weapon": "trident", "head": "horns", "back": "batwings"}, 0.4),
    ("Merchant", "#F2C230", "#8D6E63", "#6D4C41", 1,
     {"weapon": "coins", "head": "tophat", "outfit": "coat", "back": "backpack"}, 0.2),
    ("Gunner", "#6D4C41", "#8D6E63", "#3E2723", 2,
     {"weapon": "gun", "head": "tricorn", "outfit": "coat"}, 0.2),
    ("WitchDoctor", "#8D6E63", "#C5A572", "#263238", 4,
     {"weapon": "totem", "head": "hair", "face": "mask", "outfit": "skirt"}, 0.2),
    ("Alchemist", "#26A69A", "#B0BEC5", "#8D6E63", 0,
     {"weapon": "flask", "head": "goggles", "outfit": "coat", "back": "backpack"}, 0.2),
]

SS_CLASSES = [
    ("ShieldBearer", "#546E7A", "#90A4AE", "#5D4037", 1,
     {"weapon": "sword", "offhand": "towershield", "head": "helmet", "outfit": "armour"}, 0.4, "#81D4FA"),
    ("Artillery", "#6D4C41", "#A1887F", "#FF8A65", 0,
     {"weapon": "cannon", "head": "goggles", "outfit": "coat", "back": "backpack"}, 0.4, "#FFB74D"),
    ("LordOfTerror", "#C62828", "#2B2B3A", "#111111", 4,
     {"weapon": "greatsword", "head": "hornedhelmet", "face": "glow", "outfit": "armour", "back": "cape"}, 0.4,
     "#FF1744"),
    ("HighPriest", "#FFD54F", "#FFFFFF", "#FFE0B2", 3,
     {"weapon": "staff", "head": "mitre", "outfit": "robe", "back": "wings"}, 0.4, "#FFF59D"),
    ("DragonSlayer", "#D84315", "#8D6E63", "#3E2723", 2,
     {"weapon": "greatsword", "head": "hornedhelmet", "outfit": "armour", "back": "cape"}, 0.4, "#FF7043"),
    ("BeastFighter", "#8E9AA6", "#A1887F", "#212121", 2,
     {"weapon": "fists", "head": "wolfhood"}, 0.4, "#B0BEC5"),
    ("HighelfMagician", "#4FC3F7", "#E1F5FE", "#FFF9C4", 3,
     {"weapon": "orbstaff", "head": "circlet", "face": "elfears", "outfit": "robe", "back": "cape"}, 0.5, "#80DEEA"),
    ("Randomoner", "#9B6BDB", "#F59E0B", "#FFFFFF", 0,
     {"weapon": "wand", "head": "jesterhat", "outfit": "coat"}, 0.4, "#CE93D8"),
]

# Costume looks of the captain, by skin name: tunic, accent, trim, hair, glow and the gear a costume swaps.
CAPTAIN_GEAR = {"weapon": "sword", "head": "plumedhelmet", "outfit": "armour", "back": "cape"}
CAPTAIN_COSTUMES = {
    "6": ("#3D8BE0", "#1E5AA8", "#F2C230", "#6D3B1F", None, {}),  # Default
    "1": ("#E0533D", "#B71C1C", "#F2C230", "#6D3B1F", None, {"head": "hornedhelmet"}),  # Red
    "2": ("#424242", "#C62828", "#FF7043", "#212121", "#FF525266", {"weapon": "greatsword"}),  # Attack
    "3": ("#FF8F00", "#E65100", "#FFD54F", "#BF360C", "#FFAB40AA", {"back": "wings", "head": "wingedhelmet"}),
    "4": ("#66BB6A", "#2E7D32", "#E8F5E9", "#5D4037", None, {"head": "wingedhelmet", "outfit": "tunic"}),  # Fasten
    "5": ("#8D5A3B", "#6D4C41", "#D7A98B", "#5D4037", None,
          {"head": "bearhood", "weapon": "fists", "outfit": "tunic", "back": "none"}),  # GOMGOMGOM
    "9": ("#A1887F", "#6D4C41", "#8D6E63", "#5D4037", None,
          {"head": "hair", "weapon": "dagger", "outfit": "tunic", "back": "tatters"}),  # Poor
    "8": ("#3F6FA8", "#5D4037", "#FFC107", "#5D4037", None,
          {"head": "minerhelmet", "weapon": "pickaxe", "outfit": "tunic", "back": "backpack"}),  # Miner
    "10": ("#FAFAFA", "#F2C230", "#D9A25F", "#8D6E63", None,
           {"head": "chefhat", "weapon": "baguette", "outfit": "coat", "back": "none"}),  # Bakery
    "7": ("#FFD23F", "#F9A825", "#1565C0", "#5D4037", None,
          {"head": "rainhood", "outfit": "coat", "back": "none"}),  # Raincoat
}

# Grade looks: the same figure, trimmed and glowing more as it rises.
GRADES = {
    "normal": (None, None),
    "enhanced": ("#E3E9EF", "#9FD8FF70"),
    "epic": ("#F2C230", "#FFD54F90"),
    "epic_enhanced": ("#FFE082", "#FF9F1CC0"),
}
UNIQUE_LOOK = ("#FFE082", "#C77DFFC0")

NOVICE_LOOKS = {
    "00_newbie": ("#A1887F", "#8D6E63", "#5D4037", 0),
    "00_newbie2": ("#90A4AE", "#607D8B", "#212121", 1),
    "00_newbie3": ("#BCAAA4", "#795548", "#E65100", 3),
    "00_newbie4": ("#C5E1A5", "#7CB342", "#3E2723", 2),
}


def hero_animations(hit):
    """The animations the hero states play, with the hit event at the class's hit moment."""
    attack = round(hit + 0.3, 2)
    return {
        "waiting": {"duration": 1.2, "motion": "idle"},
        "walking": {"duration": 0.8, "motion": "walk",
                    "events": [{"name": "step", "time": 0.2}, {"name": "step", "time": 0.6}]},
        "attack": {"duration": attack, "motion": "attack", "events": [{"name": "hit", "time": hit}]},
        "hit": {"duration": 0.35, "motion": "hit"},
        "dead": {"duration": 0.8, "motion": "die"},
        "win": {"duration": 1.0, "motion": "cheer"},
    }


def skin(body, head, accent, hair, trim=None, glow=None, gear=None):
    s = {"body": body, "head": head, "accent": accent, "hair": hair}
    if trim:
        s["trim"] = trim
    if glow:
        s["glow"] = glow
    if gear:
        s["gear"] = gear
    return s


def write(path, comment, size, gear, skins, animations):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = {"comment": comment, "figure": "outfitted", "size": size, "gear": gear, "skins": skins,
            "animations": animations}
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for name, accent, tunic, hair, tone, gear, hit in CLASSES:
        skins = {grade: skin(tunic, SKIN_TONES[tone], accent, hair, trim, glow)
                 for grade, (trim, glow) in GRADES.items()}
        write(f"{OUT}/{name}.json", f"The {name} hero in its four looks.", HERO_SIZE, gear, skins,
              hero_animations(hit))
        trim, glow = UNIQUE_LOOK
        write(f"{OUT}/Unique/Unique{name if name != 'Sorcerer' else 'Socerer'}.json",
              f"The unique {name}: the class figure in gold trim and a violet glow.", HERO_SIZE, gear,
              {"unique": skin(tunic, SKIN_TONES[tone], accent, hair, trim, glow)}, hero_animations(hit))
    for name, accent, tunic, hair, tone, gear, hit, glow in SS_CLASSES:
        write(f"{OUT}/SSClass/{name}.json", f"The SS class {name}.", HERO_SIZE, gear,
              {"default": skin(tunic, SKIN_TONES[tone], accent, hair, "#F2C230", glow + "90")},
              hero_animations(hit))
    write(f"{OUT}/Novice.json", "A novice on its way to buy its first equipment, in four looks.", HERO_SIZE,
          {"head": "hair", "back": "backpack"},
          {look: skin(tunic, SKIN_TONES[tone], accent, hair) for look, (tunic, accent, hair, tone) in
           NOVICE_LOOKS.items()},
          {"waiting": {"duration": 1.2, "motion": "idle"},
           "walking": {"duration": 0.8, "motion": "walk",
                       "events": [{"name": "step", "time": 0.2}, {"name": "step", "time": 0.6}]},
           "attack": {"duration": 0.6, "motion": "attack", "events": [{"name": "hit", "time": 0.3}]},
           "dead": {"duration": 0.8, "motion": "die"}})
    captain = {}
    for look, (tunic, accent, trim, hair, glow, gear) in CAPTAIN_COSTUMES.items():
        captain[look] = skin(tunic, SKIN_TONES[0], accent, hair, trim, glow, gear)
    animations = hero_animations(0.3)
    del animations["walking"], animations["attack"]
    animations.update({
        "run": {"duration": 0.55, "motion": "walk",
                "events": [{"name": "step", "time": 0.1}, {"name": "step", "time": 0.375}]},
        "attack1": {"duration": 0.6, "motion": "attack", "events": [{"name": "hit", "time": 0.3}]},
        "attack2": {"duration": 0.75, "motion": "attack", "events": [{"name": "hit", "time": 0.45}]},
    })
    write(f"{OUT}/SuperHero.json", "The captain, in a look for each costume.", CAPTAIN_SIZE, CAPTAIN_GEAR,
          captain, animations)


if __name__ == "__main__":
    main()
