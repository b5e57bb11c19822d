/*
 * Draws lists of textured triangles through SDL, scaled into a letterboxed part of the window.
 * Textures are stored by id, from atlas pages or single bitmaps, and stay until the same id is
 * stored again. For each frame `present` clears the output and goes through the batches in order.
 * Each batch is converted into the one shared `geometry` and submitted before the next overwrites
 * it.
 */
#include "platform/sdl/renderer.h"

#include "platform/render/atlas_page.h"

namespace garrison {
namespace {

/// A page is unpacked and uploaded in bands that fit the processor's cache, and is never in memory as a whole.
constexpr int band_rows = 64;

SDL_Rect to_pixels(const Rect& area, double scale) {
    const auto pixel = [scale](double position) { return static_cast<int>(std::lround(position * scale)); };
    return {pixel(area.left), pixel(area.top), pixel(area.right()) - pixel(area.left),
            pixel(area.bottom()) - pixel(area.top)};
}

} // namespace

Renderer::Renderer(SDL_Window& window, Vec2 logical_size)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)), logical_size(logical_size) {
    if (!renderer) throw sdl_error("cannot draw in the window");
}

Renderer::Texture::Texture(SDL_Renderer& renderer, int width, int height)
    : handle(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)),
      width(static_cast<float>(width)), height(static_cast<float>(height)) {
    if (handle) SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
}

// Also false when the texture could not be created, since the constructor does not throw.
bool Renderer::Texture::write_rows(int top, const Bitmap& rows) {
    const SDL_Rect area{0, top, rows.width, rows.height};
    return handle && SDL_UpdateTexture(handle.get(), &area, rows.pixels.data(), rows.bytes_per_row()) == 0;
}

void Renderer::load_atlas(const std::string& folder, int pages) {
    for (TextureId id = 0; id < pages; ++id) {
        AtlasPage page(folder, id);
        const auto [width, height] = page.size();
        Texture texture(*renderer, width, height);
        Bitmap band(width, band_rows);
        for (int top = 0; top < height; top += band_rows) {
            // The last band holds only the rows left: 150 rows go up as 64, 64 and 22.
            if (height - top < band_rows) band = Bitmap(width, height - top);
            page.read_rows(band);
            if (!texture.write_rows(top, band)) throw sdl_error("cannot load the game's art");
        }
        // Stored only once every band is written, so a throw leaves what this id held before.
        textures.insert_or_assign(id, std::move(texture));
    }
}

bool Renderer::upload(TextureId id, const Bitmap& bitmap) {
    Texture texture(*renderer, bitmap.width, bitmap.height);
    if (!texture.write_rows(0, bitmap)) return false;
    textures.insert_or_assign(id, std::move(texture));
    return true;
}

Letterbox Renderer::letterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {logical_size, {static_cast<double>(width), static_cast<double>(height)}};
}

void Renderer::present(const DrawList& list) {
    const Letterbox box = letterbox();
    // The area is in output pixels already; vertices and clips are scaled later, by `box.scale`.
    const SDL_Rect viewport = to_pixels(box.area, 1);

    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderClear(renderer.get());
    // SDL now counts from the viewport's corner, so batches need no offset for the bars.
    SDL_RenderSetViewport(renderer.get(), &viewport);
    for (const DrawList::Batch& batch : list.batches) draw_batch(list, batch, static_cast<float>(box.scale));
    SDL_RenderPresent(renderer.get());
}

void Renderer::draw_batch(const DrawList& list, const DrawList::Batch& batch, float scale) {
    const auto found = textures.find(batch.texture);
    const SDL_Rect clip = to_pixels(batch.clip.value_or(Rect{}), scale);
    // `convert` relies on this: it needs a known texture and at least one index.
    if (found == textures.end() || batch.index_count == 0 || (batch.clip && SDL_RectEmpty(&clip))) return;
    convert(list, batch, scale, geometry);
    SDL_RenderSetClipRect(renderer.get(), batch.clip ? &clip : nullptr);
    geometry.submit(*renderer, *found->second.handle, batch.blend);
}

void Renderer::convert(const DrawList& list, const DrawList::Batch& batch, float scale, Geometry& result) const {
    const Texture& texture = textures.at(batch.texture);
    auto& [vertices, indices] = result;
    // SDL checks every vertex it is given, so it gets only those of this batch.
    const auto used = std::span(list.indices).subspan(batch.first_index, batch.index_count);
    // SDL's indices must start at the first vertex passed: 40, 41, 42, 42, 43, 40 become 0, 1, 2,
    // 2, 3, 0, with vertices 40 to 43.
    const auto [first, last] = std::ranges::minmax(used);
    indices.clear();
    for (const int index : used) indices.push_back(index - first);
    vertices.clear();
    for (const Vertex& vertex : std::span(list.vertices).subspan(first, last - first + 1)) {
        // Texture positions come in texels: 256 of 1024 becomes 0.25. SDL refuses the whole call
        // if one lies outside 0 to 1, hence the clamp.
        vertices.push_back(
            {{vertex.x * scale, vertex.y * scale},
             {vertex.red, vertex.green, vertex.blue, vertex.alpha},
             {std::clamp(vertex.u / texture.width, 0.0F, 1.0F), std::clamp(vertex.v / texture.height, 0.0F, 1.0F)}});
    }
}

void Renderer::Geometry::submit(SDL_Renderer& renderer, SDL_Texture& texture, Blend blend) const {
    // The blend mode stays with the texture, so each batch sets its own.
    SDL_SetTextureBlendMode(&texture, blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&renderer, &texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace garrison
