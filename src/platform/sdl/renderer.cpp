#include "platform/sdl/renderer.h"

#include "platform/render/letterbox.h"

namespace garrison {
namespace {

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

bool Renderer::upload(TextureId id, const Bitmap& bitmap) {
    Texture texture{.width = static_cast<float>(bitmap.width), .height = static_cast<float>(bitmap.height)};
    texture.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
    if (SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.bytes_per_row()) != 0)
        return false;
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    textures[id] = std::move(texture);
    return true;
}

void Renderer::present(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Letterbox box(logical_size, {static_cast<double>(width), static_cast<double>(height)});
    const SDL_Rect viewport = to_pixels(box.area, 1);

    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderClear(renderer.get());
    SDL_RenderSetViewport(renderer.get(), &viewport);
    for (const DrawList::Batch& batch : list.batches) draw_batch(list, batch, static_cast<float>(box.scale));
    SDL_RenderPresent(renderer.get());
}

void Renderer::draw_batch(const DrawList& list, const DrawList::Batch& batch, float scale) {
    const auto found = textures.find(batch.texture);
    const SDL_Rect clip = to_pixels(batch.clip.value_or(Rect{}), scale);
    if (found == textures.end() || batch.index_count == 0 || (batch.clip && SDL_RectEmpty(&clip))) return;
    const Texture& texture = found->second;

    // SDL checks every vertex it is given, so it gets only those of this batch.
    const auto used = std::span(list.indices).subspan(batch.first_index, batch.index_count);
    const auto [first, last] = std::ranges::minmax(used);
    indices.clear();
    for (const int index : used) indices.push_back(index - first);
    vertices.clear();
    for (const Vertex& vertex : std::span(list.vertices).subspan(first, last - first + 1)) {
        vertices.push_back(
            {{vertex.x * scale, vertex.y * scale},
             {vertex.red, vertex.green, vertex.blue, vertex.alpha},
             {std::clamp(vertex.u / texture.width, 0.0F, 1.0F), std::clamp(vertex.v / texture.height, 0.0F, 1.0F)}});
    }

    SDL_RenderSetClipRect(renderer.get(), batch.clip ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture.handle.get(),
                            batch.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer.get(), texture.handle.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

} // namespace garrison
