#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace plat {

// Lookups used by automation scripts and tests.
//
// FindShown: "name" is the first shown node of that name, depth first (the
// root included); "name#N" is the N-th of them (from 1), for rows and buttons
// made from one template; "a/b/c" is the first shown "a", then its shown
// children "b" and "c", and "list/row#3" the third shown child "row" of "list".
Object* FindShown(Object& root, std::string_view nameOrPath);

// The text a node shows: its input field's text, else its Text's string,
// else the first Text among its shown descendants. False when there is none.
bool ReadShownText(const Object& node, std::string* out);

// The shown tree, one node a line, indented by depth, with the widgets and
// texts of each node: `loginBtn [Button] "Log in"`.
std::string DumpShownTree(const Object& root);

}  // namespace plat
