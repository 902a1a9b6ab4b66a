#include "engine/ui/layout/TemplateRoot.h"

#include "engine/Transform.h"

namespace UI::Layout {

void TemplateRoot::Fail(const std::string& what)
{
    const std::string message = "the template " + Path + ": " + what;
    if (m_fault.empty()) {
        m_fault = message;
    }
    throw std::runtime_error(message);
}

Engine::GameObject* TemplateRoot::Walk(Engine::GameObject& root, std::string_view path)
{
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

} // namespace UI::Layout
