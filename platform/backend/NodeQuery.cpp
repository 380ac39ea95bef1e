/*
 * Finds nodes by name or path, reads their text and prints the shown tree, by walking the object
 * tree. A path is resolved in two stages: its first segment is searched through the whole tree,
 * and each later one only among the direct children of the node found so far. A missing name or a
 * bad index gives null.
 */
#include "platform/backend/NodeQuery.h"

#include <charconv>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchBlocker.h"

namespace plat {

namespace {
// "name#N": the name and N (1 when there is no "#N"); 0 for a bad N.
std::string_view SplitIndex(std::string_view segment, int* index) {
    *index = 1;
    // The last '#' counts, so "a#b#2" is the name "a#b" with index 2. "row#" and "row#3x" give
    // index 0, which both callers treat as no match.
    const size_t hash = segment.rfind('#');
    if (hash == std::string_view::npos) return segment;
    const std::string_view digits = segment.substr(hash + 1);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    *index = ec == std::errc() && end == digits.data() + digits.size() && n >= 1 ? n : 0;
    return segment.substr(0, hash);
}

Object* ShownNamed(Object& root, std::string_view segment) {
    int index = 0;
    const std::string_view name = SplitIndex(segment, &index);
    Object* found = nullptr;
    if (index < 1) return nullptr;
    root.Walk(
        [&](Object& o) {
            if (found) return false;
            // The index drops only after the name and shown tests pass, so hidden nodes use up no
            // number.
            if (o.name() == name && o.IsActiveInTree() && --index == 0) found = &o;
            return !found;
        },
        true);
    return found;
}

Object* ShownChild(Object& parent, std::string_view segment) {
    int index = 0;
    const std::string_view name = SplitIndex(segment, &index);
    if (index < 1) return nullptr;
    for (const auto& c : parent.children())
        if (c->IsAlive() && c->activeSelf() && c->name() == name && --index == 0) return c.get();
    return nullptr;
}

void Quote(std::string* out, std::string_view text) {
    out->push_back('"');
    for (char c : text) {
        if (c == '\n') {
            out->append("\\n");
        } else {
            if (c == '"' || c == '\\') out->push_back('\\');
            out->push_back(c);
        }
    }
    out->push_back('"');
}

void DumpNode(const Object& o, int depth, std::string* out) {
    // Returning here leaves out the whole subtree of a hidden node, not just its own line.
    if (!o.IsAlive() || !o.activeSelf()) return;
    out->append(static_cast<size_t>(depth) * 2, ' ');
    out->append(o.name());
    std::string tags;
    auto tag = [&](const char* t) {
        if (!tags.empty()) tags.push_back(',');
        tags.append(t);
    };
    if (o.GetComponent<Button>()) tag(o.GetComponent<Button>()->interactable() ? "Button" : "Button(off)");
    if (o.GetComponent<InputField>()) tag("Input");
    if (o.GetComponent<Slider>()) tag("Slider");
    if (o.GetComponent<ScrollRect>()) tag("Scroll");
    if (o.GetComponent<Image>()) tag("Image");
    if (o.GetComponent<RawImage>()) tag("RawImage");
    if (o.GetComponent<Text>()) tag("Text");
    if (o.GetComponent<TouchBlocker>()) tag("Blocker");
    if (!tags.empty()) {
        out->append(" [");
        out->append(tags);
        out->push_back(']');
    }
    // One value at most is printed, the input field's first. It is the display text, while
    // ReadShownText returns the field's text().
    if (auto* field = o.GetComponent<InputField>()) {
        out->push_back(' ');
        Quote(out, field->DisplayText());
    } else if (auto* text = o.GetComponent<Text>()) {
        out->push_back(' ');
        Quote(out, text->text());
    } else if (auto* slider = o.GetComponent<Slider>()) {
        out->push_back(' ');
        out->append(std::to_string(slider->value()));
    }
    out->push_back('\n');
    for (const auto& c : o.children()) DumpNode(*c, depth + 1, out);
}
}  // namespace

Object* FindShown(Object& root, std::string_view path) {
    size_t slash = path.find('/');
    Object* node = ShownNamed(root, path.substr(0, slash));
    // Only the first match of a segment is followed: if the first shown "a" has no shown "b",
    // "a/b" gives null even when a later "a" has one.
    while (node && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        node = ShownChild(*node, path.substr(0, slash));
    }
    // ShownChild looks at the child's own flag only, so the state of the whole chain is checked
    // once here.
    return node && node->IsActiveInTree() ? node : nullptr;
}

bool ReadShownText(const Object& node, std::string* out) {
    if (auto* field = node.GetComponent<InputField>()) {
        *out = field->text();
        return true;
    }
    if (auto* text = node.GetComponent<Text>()) {
        *out = text->text();
        return true;
    }
    const Text* found = nullptr;
    node.Walk(
        [&](Object& o) {
            if (found) return false;
            found = o.GetComponent<Text>();
            return !found;
        },
        true);
    if (!found) return false;
    *out = found->text();
    return true;
}

std::string DumpShownTree(const Object& root) {
    std::string out;
    DumpNode(root, 0, &out);
    return out;
}

}  // namespace plat
