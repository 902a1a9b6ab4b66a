/*
 * Instantiates the art's template under a place and finds the two layouts by name at each call, so
 * neither needs Awake to have run.
 */
#include "shell/TitleArt.h"

#include "engine/Resources.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace Shell {

TitleArt& TitleArt::Make(Engine::GameObject& place)
{
    return *Engine::Resources::LoadPrefab(TemplatePath)->Instantiate(&place.GetTransform()).GetComponent<TitleArt>();
}

Engine::GameObject& TitleArt::Kor() const
{
    return UI::Layout::BindObject(*this, "TitleKor");
}

Engine::GameObject& TitleArt::En() const
{
    return UI::Layout::BindObject(*this, "TitleEn");
}

} // namespace Shell
