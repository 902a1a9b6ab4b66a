#pragma once

namespace Model {

// A view whose texts follow the language: registered with TextManager, told after every language switch.
class ITranslatable {
public:
    virtual ~ITranslatable() = default;
    // Sets the implementer's texts again in the current language.
    virtual void ApplyTranslate() = 0;
};

} // namespace Model
