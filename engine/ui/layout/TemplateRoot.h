#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace UI::Layout {

// On the root of every template built from a layout: the template's path, for the messages of a failed Bind,
// and the first such failure, so that the one who instantiated the template can refuse the half-bound object.
class TemplateRoot : public Engine::Component {
public:
    std::string Path;

    const std::string& Fault() const { return m_fault; }
    // Records the fault (the first one only) and throws it.
    [[noreturn]] void Fail(const std::string& what);

    // The object at `path` ("Body/CloseButton": exact child names, one level each) below `root`, or null.
    static Engine::GameObject* Walk(Engine::GameObject& root, std::string_view path);

private:
    std::string m_fault;
};

// Throws the failure of a bind from the template root `root`: std::runtime_error naming the template and `what`.
[[noreturn]] void Refuse(Engine::GameObject& root, const std::string& what);

// The T on the child at `path` below the template root `from` sits on; throws std::runtime_error naming the
// template, the path and the component kind when there is no such child or it has no T.
template <typename T> T& Bind(const Engine::Component& from, std::string_view path)
{
    Engine::GameObject& root = from.Owner();
    Engine::GameObject* child = TemplateRoot::Walk(root, path);
    T* found = child != nullptr ? child->GetComponent<T>() : nullptr;
    if (found != nullptr) {
        return *found;
    }
    Refuse(root,
        child == nullptr ? "no child \"" + std::string(path) + "\""
                         : "\"" + std::string(path) + "\" has no " + Engine::Component::TypeName(typeid(T)));
}

// The child itself at `path`, for a place that holds no widget (where code puts what it makes at run time);
// throws as Bind does when there is no such child.
Engine::GameObject& BindObject(const Engine::Component& from, std::string_view path);

} // namespace UI::Layout
