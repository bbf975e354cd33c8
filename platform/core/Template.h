#pragma once
#include <functional>

namespace cp {

class Object;

// Builds an object tree under the given root: children, components and their
// design-time values. Instantiating a template runs it (Scene::Instantiate).
using Template = std::function<void(Object& root)>;

}  // namespace cp
