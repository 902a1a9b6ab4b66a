/*
 * Builds a small prefab whose component binds a path to one of its children when it wakes, and
 * checks both outcomes of the bind. A path that fits gives a pointer; one that does not makes the
 * instantiation throw with an exact message and leaves no object behind. The test passes the path
 * to the component through static fields, set before each instantiation.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Find.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::GameObject;

// A view that binds one path of its template when it wakes: its sprite, or the object itself.
class Binder : public Engine::Component {
public:
    // Static because the component wakes inside Instantiate, before a caller could set a member on
    // it.
    static inline std::string PathToBind;
    static inline bool ObjectOnly = false;
    const void* Bound = nullptr;

protected:
    void Awake() override
    {
        // Both arms become const void* so the conditional has one type. A refused bind leaves by
        // exception, so Bound keeps its null.
        Bound = ObjectOnly ? static_cast<const void*>(&UI::Layout::BindObject(*this, PathToBind))
                           : &UI::Layout::Bind<UI::Sprite>(*this, PathToBind);
    }
};

void child(GameObject& parent, const std::string& name, bool withSprite)
{
    GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    if (withSprite) {
        object.AddComponent<UI::Sprite>();
    }
}

TEST(LayoutBind, ABindFindsItsChildOrTheTemplateIsRefusedNamingPathAndChild)
{
    TestSupport::EngineHarness engine;
    Engine::Resources::RegisterPrefab("Prefab/Popup/Sample", [](GameObject& root) {
        root.AddComponent<UI::Layout::TemplateRoot>().Path = "Prefab/Popup/Sample";
        child(root, "Body", false);
        // Body must already be attached, as it is looked up here as the root's first child.
        child(root.GetTransform().Children()[0]->Owner(), "Close", true);
        root.AddComponent<Binder>();
    });
    struct Case {
        std::string path;
        bool objectOnly;
        std::string fault;
    };
    // "Close" alone is refused although such a child exists under Body: a path is followed from
    // the template's root, not searched for by name at any depth.
    const Case cases[]{
        {"Body/Close", false, ""},
        {"Body/Missing", false, "the template Prefab/Popup/Sample: no child \"Body/Missing\""},
        {"Close", false, "the template Prefab/Popup/Sample: no child \"Close\""},
        {"Body", false, "the template Prefab/Popup/Sample: \"Body\" has no UI::Sprite"},
        {"Body", true, ""},
        {"Body/Missing", true, "the template Prefab/Popup/Sample: no child \"Body/Missing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Binder::PathToBind = c.path;
        Binder::ObjectOnly = c.objectOnly;
        const Engine::Prefab& prefab = *Engine::Resources::LoadPrefab("Prefab/Popup/Sample");
        if (c.fault.empty()) {
            GameObject& built = prefab.Instantiate();
            EXPECT_NE(built.GetComponent<Binder>()->Bound, nullptr);
            // Otherwise the lookup by name at the end of a later case would find this copy.
            built.Destroy();
            continue;
        }
        try {
            prefab.Instantiate();
            ADD_FAILURE() << "a missing child is refused";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
        EXPECT_EQ(Engine::FindObjectByName("Sample"), nullptr) << "the half-bound template is destroyed";
    }
}

} // namespace
