#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bake {

template <class... Parts>
std::string code(const Parts&... parts) {
    std::ostringstream text;
    text.precision(9);
    (text << ... << parts);
    return std::move(text).str();
}

/// An initialiser list of the parts.
template <class... Parts>
std::string braced(const Parts&... parts) {
    return "{" + (code(parts, ", ") + ...) + "}";
}

inline std::string literal(const std::string& text) { return '"' + text + '"'; }

/// The generated C++: a header for each kind of art, and the one source file that defines them all.
class GeneratedCode {
public:
    /// Defines an array that only the source file sees. Returns the expression for a span of it.
    std::string array(const std::string& type, const std::vector<std::string>& elements) {
        if (elements.empty()) return "{}";
        std::string name = code("array_", array_count++);
        arrays += code("constexpr ", type, " ", name, "[] = {");
        for (const std::string& element : elements) arrays += element + ", ";
        arrays += "};\n";
        return name;
    }

    /// Declares the constant `space::name` in art/<header>.h and defines it.
    void constant(const std::string& header, const std::string& type, const std::string& space, const std::string& name,
                  const std::string& value) {
        std::string& text = headers[header];
        if (text.empty()) text = code("#include \"engine/", space, ".h\"\n\n");
        text += code("namespace garrison::", space, " { extern const ", type, " ", name, "; }\n");
        constants += code("constinit const ", type, " ", space, "::", name, value, ";\n");
    }

    std::map<std::string, std::string> headers;
    std::string arrays;
    std::string constants;

private:
    int array_count = 0;
};

} // namespace bake
