/*
 * Reads and writes trees of nodes as XML with pugixml, leaving each node's values to the caller's
 * callbacks. ReadTreeXml decodes and parses the bytes, then fills a fresh tree through the
 * recursive ReadTreeElement; the first problem ends the read and becomes a message, with a line
 * number where the place is known. WriteTreeXml walks the tree the other way.
 */
#pragma once

// The XML form that the stores of this folder share: a root element with nested <item> elements.

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/base/Encoding.h"

struct TreeXmlForm {
    const char* root;
    const char* nameAttribute;
};

inline constexpr char kItemElement[] = "item";

// Where a read stopped, and why; empty while none has.
struct TreeXmlProblem {
    std::ptrdiff_t offset = -1;  // into the text as UTF-8
    CString reason;
};

// Fills the node and then its children, depth first. The limit bounds the recursion: the root has
// depth 0, so an item at depth 100 is still read and one at 101 is refused before its values are
// looked at.
template <class Node, class ReadValues>
bool ReadTreeElement(pugi::xml_node element, const TreeXmlForm& form, Node& node, ReadValues readValues, int depth,
                     TreeXmlProblem& problem) {
    constexpr int kMaxDepth = 100;
    if (depth > kMaxDepth || !readValues(element, node)) {
        const CString name = element.attribute(form.nameAttribute).value();
        problem = {element.offset_debug(), depth > kMaxDepth ? CString("项目嵌套过深") : "“" + name + "”的值无法读取"};
        return false;
    }
    for (const pugi::xml_node item : element.children(kItemElement)) {
        Node& child = node.AddChild(item.attribute(form.nameAttribute).value());
        if (!ReadTreeElement(item, form, child, readValues, depth + 1, problem))
            return false;
    }
    return true;
}

inline constexpr char kCutShort[] = "文件到此中断，内容不完整";

inline CString XmlFailureReason(const pugi::xml_parse_result& result, size_t length) {
    // An error at the last byte or beyond counts as a cut text, whatever the status: in 50 bytes,
    // an offset of 49 or more. An empty text counts as cut too.
    if (static_cast<size_t>(result.offset) + 1 >= length)
        return kCutShort;
    switch (result.status) {
        case pugi::status_end_element_mismatch: return "结束标记与开始标记不符";
        case pugi::status_bad_attribute: return "属性写法有误";
        case pugi::status_bad_start_element:
        case pugi::status_bad_end_element:
        case pugi::status_unrecognized_tag: return "标记写法有误";
        case pugi::status_no_document_element: return "文件中没有内容";
        default: return CString("XML 写法有误（") + result.description() + "）";
    }
}

// "第 3 行：文件到此中断，内容不完整", for the user.
inline CString DescribeTreeXmlProblem(const std::string& text, const TreeXmlProblem& problem) {
    if (problem.offset < 0)
        return problem.reason;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(problem.offset, std::ssize(text));
    return Format("第 %d 行：%s", static_cast<int>(std::count(text.begin(), end, '\n')) + 1, problem.reason);
}

// Replaces the tree, or leaves it alone when the text is damaged, and then says why in `problem` when one is given.
// `readValues` fills one node from its element.
template <class Node, class ReadValues>
bool ReadTreeXml(std::string_view bytes, const TreeXmlForm& form, Node& tree, ReadValues readValues,
                 CString* problem = nullptr) {
    const DecodedText decoded = DecodeTextFile(bytes);
    const std::string text = decoded.text.ToUtf8();
    TreeXmlProblem found;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    // Filled apart from the caller's tree, so that a failure halfway leaves that one untouched.
    Node read;
    // Decoding problems come before the parser's result, since a cut or misread text could
    // otherwise be reported as bad XML.
    if (decoded.cut)
        found = {std::ssize(text), kCutShort};
    else if (!decoded.lossless)
        found.reason = "编码无法识别";
    else if (!parsed)
        found = {parsed.offset, XmlFailureReason(parsed, text.size())};
    else if (!document.child(form.root))
        found.reason = Format("缺少根元素 <%s>", form.root);
    else if (ReadTreeElement(document.child(form.root), form, read, readValues, 0, found)) {
        tree = std::move(read);
        return true;
    }
    if (problem)
        *problem = DescribeTreeXmlProblem(text, found);
    return false;
}

template <class Node, class WriteValues>
void WriteTreeElement(const Node& node, const TreeXmlForm& form, pugi::xml_node element, WriteValues writeValues) {
    // The callback must add no item elements of its own: a read would take them for children.
    writeValues(node, element);
    for (const Node& child : node.Children()) {
        pugi::xml_node item = element.append_child(kItemElement);
        // An unnamed child gets no attribute and reads back with an empty name, as pugixml gives
        // "" for a missing one.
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
