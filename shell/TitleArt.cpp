#include "shell/TitleArt.h"

#include "engine/ui/AtlasLibrary.h"

namespace Shell {
namespace {

const UI::Colour TitleGold = UI::Colour::FromHex("FFE9A8");
const UI::Colour TitleShadow = UI::Colour::FromHex("3B2410");

Engine::GameObject& layout(SceneParts& parts, Engine::GameObject& parent, const char* name, const char* sprite,
    Engine::Vector2 titleAt, int titleSize, Engine::Vector2 taglineAt, int taglineSize)
{
    Engine::GameObject& art = parts.Object(name, &parent);
    parts.Picture(art, UI::AtlasLibrary::DefaultAtlas, sprite, 2);
    parts.Text(parts.Object("Title", &art, titleAt), "GameTitle", titleSize, TitleGold, 4, TitleShadow);
    parts.Text(parts.Object("Tagline", &art, taglineAt), "GameSubtitle", taglineSize, UI::Colour::White(), 4);
    return art;
}

} // namespace

TitleArt TitleArt::Build(SceneParts& parts, Engine::GameObject& parent)
{
    return {layout(parts, parent, "TitleKor", "title_kor", {0, -18}, 132, {0, 128}, 40),
        layout(parts, parent, "TitleEn", "title_en", {0, 22}, 118, {0, -112}, 40)};
}

} // namespace Shell
