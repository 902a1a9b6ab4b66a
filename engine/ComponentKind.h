#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

// What a class of component is: which of the types asked for by GetComponent it can be cast to, worked out
// once per class and type, so finding a component is an index into a table, not a dynamic_cast per call.
class ComponentKind {
public:
    // The kind of `component`'s class, made the first time one of that class is attached. Main thread only.
    static ComponentKind& Of(const Component& component);

    // Whether `component`, of this kind, is a T.
    template <typename T> bool Is(const Component& component)
    {
        const std::size_t id = typeId<T>();
        if (id >= m_answers.size()) {
            m_answers.resize(id + 1, Answer::Unknown);
        }
        if (m_answers[id] == Answer::Unknown) {
            m_answers[id] = dynamic_cast<const T*>(&component) != nullptr ? Answer::Yes : Answer::No;
        }
        return m_answers[id] == Answer::Yes;
    }

private:
    enum class Answer : unsigned char { Unknown, Yes, No };

    static std::size_t nextTypeId();
    template <typename T> static std::size_t typeId()
    {
        static const std::size_t id = nextTypeId();
        return id;
    }

    // By type id.
    std::vector<Answer> m_answers;
};

} // namespace Engine
