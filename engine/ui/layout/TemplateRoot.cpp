/*
 * Finds objects by slash-separated child names under a template's root and raises the error when
 * there is none. BindObject passes a null from Walk to Refuse, which goes through the root's
 * TemplateRoot so that the message is kept there as well as thrown.
 */
#include "engine/ui/layout/TemplateRoot.h"

#include "engine/Transform.h"

namespace UI::Layout {

void TemplateRoot::Fail(const std::string& what)
{
    // Stored before the throw, so the first fault stays readable even if the exception is caught
    // on its way.
    const std::string message = "the template " + Path + ": " + what;
    if (m_fault.empty()) {
        m_fault = message;
    }
    throw std::runtime_error(message);
}

Engine::GameObject* TemplateRoot::Walk(Engine::GameObject& root, std::string_view path)
{
    // An empty path gives the root itself. Among children of the same name the first wins, with no
    // return to a later one if the rest of the path fails.
    Engine::GameObject* at = &root;
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        Engine::GameObject* next = nullptr;
        for (Engine::Transform* child : at->GetTransform().Children()) {
            if (child->Owner().Name() == name) {
                next = &child->Owner();
                break;
            }
        }
        at = next;
    }
    return at;
}

void Refuse(Engine::GameObject& root, const std::string& what)
{
    TemplateRoot* template_ = root.GetComponent<TemplateRoot>();
    if (template_ == nullptr) {
        throw std::runtime_error(root.Name() + " is not built from a layout: " + what);
    }
    template_->Fail(what);
}

Engine::GameObject& BindObject(const Engine::Component& from, std::string_view path)
{
    Engine::GameObject& root = from.Owner();
    if (Engine::GameObject* child = TemplateRoot::Walk(root, path)) {
        return *child;
    }
    Refuse(root, "no child \"" + std::string(path) + "\"");
}

} // namespace UI::Layout
