#pragma once

#include <string>
#include <string_view>

#include "platform/template/ComponentRegistry.h"

namespace plat {

// A starting template for a registered component kind, made from its field
// table: the root node carries the component, and every node field gets a
// node named after it, of the field's widget kind (a button with a label, a
// text, an image, a raw image, an input field, a slider with fill and handle,
// a masked list view with its Content, or a node carrying the registered
// component, with that kind's own fields inside it), laid out in a column
// from the top. A list field gets a node of that name with three items.
// Asset and value fields get no node (their JSON values are names and
// numbers). The template reads and instantiates as it is; every node field
// binds by name.
//
// Empty with *error set when the kind is not registered or is a built-in widget.
std::string MakeSkeleton(const ComponentRegistry& registry, std::string_view kind, std::string* error);

}  // namespace plat
