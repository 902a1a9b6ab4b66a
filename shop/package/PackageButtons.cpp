/*
 * Makes a column of five buttons that open the package popups. RegisterTemplate has to run before
 * Build, which instantiates the template under the given parent. Awake binds the sprites and
 * clicks by name, Start asks for a first layout, and LateUpdate repeats the layout when the
 * column's width no longer matches the buttons.
 */
#include "shop/package/PackageButtons.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/log/Log.h"
#include "shop/PackageModel.h"
#include "shop/PackageViewRules.h"
#include "shop/package/PackageListPopup.h"
#include "shop/package/PackagePopup.h"
#include "shop/package/PackageSetPopup.h"

namespace View {

void PackageButtons::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<PackageButtons>(); });
}

void PackageButtons::Build(Engine::Transform& parent)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PrefabPath);
    if (prefab == nullptr) {
        Platform::Log::Error("The package buttons cannot be made: no template is registered for them");
        return;
    }
    prefab->Instantiate(&parent);
}

void PackageButtons::Awake()
{
    using UI::Layout::Bind;
    Widget = &Bind<UI::Sprite>(*this, "Widget");
    // The names, the actions and Set run in parallel: index i means the same button in all three,
    // so adding or moving a button changes them together.
    const char* names[] = {"Package", "Package2", "PackageSet", "PackageSet2", "UniquePackage"};
    void (PackageButtons::*actions[])() = {&PackageButtons::Package, &PackageButtons::Package2,
        &PackageButtons::PackageSet, &PackageButtons::PackageSet2, &PackageButtons::UniquePackage};
    for (std::size_t i = 0; i < Set.size(); ++i) {
        const std::string path = std::string("Widget/") + names[i];
        Set[i] = &Bind<UI::Sprite>(*this, path);
        // Copied on each pass so that the lambda holds its own button's action; the arrays are
        // gone once Awake returns.
        const auto action = actions[i];
        Bind<QMViewController::QMButton>(*this, path).AddOnClick([this, action] { (this->*action)(); });
    }
}

void PackageButtons::Start()
{
    needSetup = true;
}

void PackageButtons::LateUpdate()
{
    // The first button's width stands for all five, as the loop below gives each the column's
    // width. A change of height alone does not trigger a new layout.
    if (!needSetup && Widget->Width() == Set[0]->Width()) {
        return;
    }
    const int w = Widget->Width();
    const int h = Widget->Height();
    const int row = Model::PackageViewRules::ButtonRowHeight(w, h);
    // With a height of 500 and a row of 100, the buttons get y = 200, 100, 0, -100 and -200.
    for (std::size_t k = 0; k < Set.size(); ++k) {
        Set[k]->SetWidth(w);
        // From the column's top edge down, half a row first.
        const float y = static_cast<float>(h / 2 - row / 2 - static_cast<int>(k) * row);
        Set[k]->GetTransform().SetLocalPosition({0, y, 0});
    }
    needSetup = false;
}

void PackageButtons::Package()
{
    PackagePopup::Show(Model::PackageModel::TouchGoldLadder);
}

void PackageButtons::Package2()
{
    PackagePopup::Show(Model::PackageModel::StepLadder);
}

void PackageButtons::PackageSet()
{
    PackageSetPopup::Show(0);
}

void PackageButtons::PackageSet2()
{
    PackageSetPopup::Show(1);
}

void PackageButtons::UniquePackage()
{
    PackageListPopup::Show();
}

} // namespace View
