/*
 * Converts between XML property lists and value maps. Reading loads the document with pugixml,
 * finds the top dictionary and descends through readDict() and readNode(), which call each other
 * for nested containers; the depth passed along limits the nesting, and exceeding it fails the
 * whole parse. Writing mirrors this with writeMap() and writeValue(), building a document tree
 * that is then saved as text. A failed parse leaves the output map empty.
 */
#include "engine/PropertyList.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

const char* const kDoctype =
    "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

// Numbers may be surrounded by line breaks and indentation in the file. Text that is all blank
// gives an empty string, which the number readers turn into 0.
std::string trimmed(const char* text) {
    std::string s(text);
    const char* ws = " \t\r\n";
    size_t first = s.find_first_not_of(ws);
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

Value integerOf(const char* text) {
    std::string s = trimmed(text);
    // strtoll reports overflow through errno but does not reset it on success, so a stale ERANGE
    // would make a good number look too large.
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        // Keep a number that does not fit 64 bits as its digits rather than a wrong value.
        return Value(s);
    }
    return Value(v);
}

bool readNode(const pugi::xml_node& node, int depth, Value& out);

// Walks the children as key and value pairs. It returns false only when a nested value does, which
// stops the reading at every level above.
bool readDict(const pugi::xml_node& dict, int depth, ValueMap& out) {
    pugi::xml_node child = dict.first_child();
    while (child) {
        // The parser is told to keep whitespace-only text, so that a string of spaces survives;
        // the indentation between elements therefore appears as nodes and has to be stepped over.
        if (child.type() != pugi::node_element || std::string(child.name()) != "key") {
            child = child.next_sibling();
            continue;
        }
        std::string key = child.text().get();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) {
            valueNode = valueNode.next_sibling();
        }
        // The element found is looked at again as a possible key, not skipped: in key a, key b,
        // true, the key a is dropped and b becomes true. At the end of the dictionary the empty
        // node ends the loop.
        if (!valueNode || std::string(valueNode.name()) == "key") {
            // A key without a value: skip it and read on.
            child = valueNode;
            continue;
        }
        Value value;
        if (!readNode(valueNode, depth, value)) {
            return false;
        }
        // When a key occurs twice, the later value replaces the earlier one.
        out[key] = std::move(value);
        child = valueNode.next_sibling();
    }
    return true;
}

bool readNode(const pugi::xml_node& node, int depth, Value& out) {
    std::string name = node.name();
    if (name == "dict" || name == "array") {
        // The top dictionary counts as the first level, so at most kMaxDepth containers can be
        // nested. The limit bounds the recursion, which a deeply nested file could otherwise drive
        // until the stack runs out.
        if (depth >= PropertyList::kMaxDepth) {
            return false;
        }
        if (name == "dict") {
            ValueMap map;
            if (!readDict(node, depth + 1, map)) {
                return false;
            }
            out = Value(std::move(map));
            return true;
        }
        ValueVector vector;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            Value item;
            if (!readNode(child, depth + 1, item)) {
                return false;
            }
            vector.push_back(std::move(item));
        }
        out = Value(std::move(vector));
        return true;
    }
    if (name == "integer") {
        out = integerOf(node.text().get());
    } else if (name == "real") {
        out = Value(std::strtod(trimmed(node.text().get()).c_str(), nullptr));
    } else if (name == "true") {
        out = Value(true);
    } else if (name == "false") {
        out = Value(false);
    } else {
        // string, and the kinds this engine keeps as text (date, data)
        out = Value(std::string(node.text().get()));
    }
    return true;
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeMap(pugi::xml_node dict, const ValueMap& map) {
    // Sorting pointers to the entries avoids copying the values and makes the order of the output
    // depend on the keys alone, not on how the map iterates. The pointers hold because the map is
    // not changed meanwhile.
    std::vector<const std::pair<const std::string, Value>*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        // The value must be appended straight after its key, as siblings: that order is all that
        // ties them together when read back.
        dict.append_child("key").text().set(entry->first.c_str());
        writeValue(dict, entry->second);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::BOOLEAN:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::INTEGER:
        parent.append_child("integer").text().set(value.asString().c_str());
        break;
    case Value::Type::DOUBLE:
        parent.append_child("real").text().set(value.asString().c_str());
        break;
    case Value::Type::VECTOR: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector()) {
            writeValue(array, item);
        }
        break;
    }
    case Value::Type::MAP:
        writeMap(parent.append_child("dict"), value.asValueMap());
        break;
    case Value::Type::STRING:
    // The format has no null element, so an empty value is written as a string and comes back as
    // text.
    case Value::Type::NONE:
        parent.append_child("string").text().set(value.asString().c_str());
        break;
    }
}

} // namespace

bool PropertyList::parse(const char* data, size_t size, ValueMap& out) {
    out.clear();
    if (!data || size == 0) {
        return false;
    }
    pugi::xml_document doc;
    // No DOCTYPE processing: entities declared in the file are never expanded.
    pugi::xml_parse_result result =
        doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) == "plist") {
        // Takes the first element inside the plist, passing over whitespace and comments. A
        // document whose root is itself a dict is accepted as well, while a top-level array is
        // refused below.
        root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root || std::string(root.name()) != "dict") {
        return false;
    }
    if (!readDict(root, 1, out)) {
        // Entries read before the failure are already in the map and are dropped, so a caller
        // never sees half a file.
        out.clear();
        return false;
    }
    return true;
}

// The success flag is lost here: an empty map can mean unreadable text or an empty dictionary.
ValueMap PropertyList::parse(const std::string& text) {
    ValueMap map;
    parse(text.data(), text.size(), map);
    return map;
}

std::string PropertyList::serialize(const ValueMap& map) {
    pugi::xml_document doc;
    // The declaration is a node of its own so that it names the encoding; the flag given to save()
    // only keeps pugixml from adding its default one. Nodes are written in the order appended, so
    // declaration and doctype must come before the plist.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype).set_value(kDoctype);
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeMap(plist.append_child("dict"), map);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine
