#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/layout/LayoutDocument.h"
#include "engine/ui/layout/LayoutTheme.h"

namespace View::Layout {

// Adds a template's behaviour (its view components) to the root once its widgets are built.
using Behaviour = std::function<void(Engine::GameObject& root)>;

// Registers the template at `path` (unless one is there already): its widgets are built from the packaged
// "Layout/<layout>.layout" (the template's own path unless two templates share one file), its root carries the
// path (UI::Layout::TemplateRoot), then `behaviour` runs.
void Register(const std::string& path, Behaviour behaviour = {}, const std::string& layout = "");

// Builds the layout file of `path` on `root`: the file's top-level lines become the root's children.
// Throws UI::Layout::LayoutError or std::runtime_error when the file is missing or does not parse.
void Build(const std::string& path, Engine::GameObject& root);
// The same for a parsed file and a theme of the caller's.
void Build(const UI::Layout::Document& file, const UI::Layout::Theme& theme, Engine::GameObject& root);

// The packaged file of a template path, read once and kept, and the theme.
const UI::Layout::Document& Load(const std::string& path);
const UI::Layout::Theme& CurrentTheme();

} // namespace View::Layout
