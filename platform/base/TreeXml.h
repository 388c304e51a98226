#pragma once

// The XML form that the stores of this folder share: a root element with nested <item> elements.

#include <pugixml.hpp>
#include <sstream>

#include "platform/base/Encoding.h"

struct TreeXmlForm {
    const char* root;
    const char* nameAttribute;
};

inline constexpr char kItemElement[] = "item";

template <class Node, class ReadValues>
bool ReadTreeElement(pugi::xml_node element, const TreeXmlForm& form, Node& node, ReadValues readValues, int depth) {
    constexpr int kMaxDepth = 100;
    if (depth > kMaxDepth || !readValues(element, node))
        return false;
    for (const pugi::xml_node item : element.children(kItemElement)) {
        Node& child = node.AddChild(item.attribute(form.nameAttribute).value());
        if (!ReadTreeElement(item, form, child, readValues, depth + 1))
            return false;
    }
    return true;
}

// Replaces the tree, or leaves it alone when the text is damaged. `readValues` fills one node from its element.
template <class Node, class ReadValues>
bool ReadTreeXml(std::string_view bytes, const TreeXmlForm& form, Node& tree, ReadValues readValues) {
    const DecodedText decoded = DecodeTextFile(bytes);
    pugi::xml_document document;
    if (!decoded.lossless || !document.load_string(decoded.text.ToUtf8().c_str()) || !document.child(form.root))
        return false;
    Node read;
    if (!ReadTreeElement(document.child(form.root), form, read, readValues, 0))
        return false;
    tree = std::move(read);
    return true;
}

template <class Node, class WriteValues>
void WriteTreeElement(const Node& node, const TreeXmlForm& form, pugi::xml_node element, WriteValues writeValues) {
    writeValues(node, element);
    for (const Node& child : node.Children()) {
        pugi::xml_node item = element.append_child(kItemElement);
        if (!child.GetName().IsEmpty())
            item.append_attribute(form.nameAttribute) = child.GetName().ToUtf8().c_str();
        WriteTreeElement(child, form, item, writeValues);
    }
}

template <class Node, class WriteValues>
std::string WriteTreeXml(const Node& tree, const TreeXmlForm& form, WriteValues writeValues) {
    pugi::xml_document document;
    WriteTreeElement(tree, form, document.append_child(form.root), writeValues);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}
