/*
 * Splits an SVG file into layers and prepares a deferred render for each. The SvgSource
 * constructor parses the file, adds shared definitions, then shows one marked element at a time
 * and saves the whole document as text for a RenderJob. Nothing is rendered until a layer's render
 * function is called; that looks in the cache folder first and otherwise draws with librsvg and
 * cairo. A job owns its text and paths, so it does not depend on the parsed document.
 */
#include "svg_source.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <memory>
#include <sstream>

namespace bake {
namespace {

/// One layer, ready to be rendered on any thread.
struct RenderJob {
    // Needed only to name the source in an error.
    fs::path file;
    fs::path cache;
    std::string svg;
    Rect area;
    // Pixels per logical unit.
    double density;

    Picture operator()() const;
    Picture render() const;
};

Picture RenderJob::operator()() const {
    // The size, origin and density stand in the text, so it alone decides the picture.
    const fs::path cached = cache / std::to_string(std::hash<std::string>()(svg));
    if (fs::exists(cached)) return Picture::from_bytes(read_file(cached));
    // Trimmed before it is stored, so a cached picture and a fresh one have the same extent. The
    // key covers the text alone, so a change to render() or trimmed() shows only once the cache
    // folder is emptied.
    Picture picture = render().trimmed();
    write_if_changed(cached, picture.to_bytes());
    return picture;
}

Picture RenderJob::render() const {
    // Rounded up to whole pixels: a width of 10.2 at density 2 gives 20.4 and so 21 pixels.
    Picture picture(static_cast<int>(std::ceil(area.width * density)),
                    static_cast<int>(std::ceil(area.height * density)), area);
    // Starts at zero, which is fully transparent. It is declared before the context because cairo
    // draws straight into it and does not own it, so it must be destroyed later.
    std::vector<std::uint32_t> premultiplied(picture.pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(premultiplied.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * 4);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
    // Uses the rounded size, not the density, so that the drawing fills the last pixel: 21 / 10.2
    // is about 2.06 instead of 2.
    cairo_scale(context.get(), picture.width / area.width, picture.height / area.height);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, area.width, area.height};
    if (!handle || rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == 0) {
        throw SourceError(file, error ? error->message : "cannot be rendered");
    }
    // Cairo may hold back drawing, so it has to be flushed before the buffer is read directly.
    cairo_surface_flush(cairo_get_target(context.get()));

    for (std::size_t i = 0; i < premultiplied.size(); ++i) {
        const std::uint32_t argb = premultiplied[i];
        const std::uint32_t alpha = argb >> 24U;
        // Nothing to divide by; the pixel keeps its zeros.
        if (alpha == 0) continue;
        const auto channel = [&](unsigned shift) {
            // Undoes cairo's premultiplication: a stored 64 at alpha 128 becomes 64 * 255 / 128,
            // which is 127.
            return static_cast<std::uint8_t>((argb >> shift & 0xffU) * 255 / alpha);
        };
        picture.pixels[i] = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return picture;
}

pugi::xml_document parse(const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result)
        throw SourceError(file, std::string(result.description()) + " at byte " + std::to_string(result.offset));
    if (!document.child("svg")) throw SourceError(file, "is no SVG file");
    return document;
}

void add_definitions(pugi::xml_node root, const fs::path& file) {
    // Definitions are optional in any folder.
    if (!fs::exists(file)) return;
    const pugi::xml_document shared = parse(file);
    // Copies are deep, so they outlast the shared document.
    for (const pugi::xml_node definitions : shared.child("svg").children("defs")) root.append_copy(definitions);
}

Vec2 parse_origin(const std::string& text, Vec2 size, const fs::path& file) {
    if (text.empty()) return {};
    // Half the size: 64 by 32 gives 32, 16.
    if (text == "center") return size * 0.5;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) throw SourceError(file, "data-origin is \"center\" or two numbers");
    return {parse_number(text.substr(0, blank), file), parse_number(text.substr(blank + 1), file)};
}

/// The text of the shown layer alone, so that editing one frame leaves the others' identity as it was.
std::string layer_identity(const pugi::xml_document& document, const char* marker, double density) {
    // Works on a copy because the constructor still needs the hidden layers for the next round.
    // The definitions stay in, so editing a shared one changes the identity of every layer that
    // includes it.
    pugi::xml_document copy;
    copy.reset(document);
    pugi::xml_node root = copy.child("svg");
    for (pugi::xml_node child = root.first_child(); child;) {
        // Fetched first, since removing the child would cut the way to its sibling.
        const pugi::xml_node next = child.next_sibling();
        if (child.attribute(marker) && child.attribute("display").value() == std::string_view("none"))
            root.remove_child(child);
        child = next;
    }
    std::ostringstream text;
    copy.save(text, "", pugi::format_raw);
    text << " at density " << density;
    return std::move(text).str();
}

} // namespace

SvgSource::SvgSource(const fs::path& file, const Folders& folders, const char* marker, std::string_view value) {
    const pugi::xml_document document = parse(file);
    pugi::xml_node root = document.child("svg");
    width = parse_number(root.attribute("width").value(), file);
    height = parse_number(root.attribute("height").value(), file);
    origin = parse_origin(root.attribute("data-origin").value(), {width, height}, file);
    skin = root.attribute("data-skin").value();
    exact_mask = root.attribute("data-mask").value() == std::string_view("exact");
    const double density = parse_number(root.attribute("data-density").as_string("1"), file);
    if (width <= 0 || height <= 0 || density <= 0) throw SourceError(file, "size and density must be above 0");

    // Climbs from the file's folder towards assets, nearest first: a file in assets/sprites/map
    // takes _defs.svg from map, then from sprites, and shared.svg last. The second condition ends
    // the climb for a file that is not below assets.
    for (fs::path folder = file.parent_path(); folder != folders.assets && folder.has_relative_path();
         folder = folder.parent_path()) {
        add_definitions(root, folder / "_defs.svg");
    }
    add_definitions(root, folders.assets / "shared.svg");
    for (const char* name : {"stroke-linejoin", "stroke-linecap"}) {
        if (!root.attribute(name)) root.append_attribute(name) = "round";
    }

    // Saves the document as it stands at the moment of the call, so the visibility of the layers
    // must be set before. The area starts at minus the origin, which puts the origin at 0, 0.
    const auto add_layer = [&](const char* label) {
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        layers.push_back(
            {label,
             RenderJob{file, folders.cache, std::move(text).str(), {-origin.x, -origin.y, width, height}, density},
             layer_identity(document, marker, density)});
    };
    std::vector<pugi::xml_node> marked;
    for (pugi::xml_node child : root.children()) {
        if (!child.attribute(marker) || (!value.empty() && child.attribute(marker).value() != value)) continue;
        // Replaces whatever visibility the file gave the element, so a frame that was left hidden
        // is still baked.
        child.remove_attribute("display");
        child.append_attribute("display") = "none";
        marked.push_back(child);
    }
    for (const pugi::xml_node layer : marked) {
        layer.attribute("display") = "inline";
        add_layer(layer.attribute(marker).value());
        // Hidden again, or the next layer's picture would contain this one too.
        layer.attribute("display") = "none";
    }
    if (marked.empty()) add_layer("");
}

} // namespace bake
