#pragma once

#include "engine/draw_list.h"
#include "platform/render/bitmap.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_handle.h"

#include <map>

namespace garrison {

/// Shows draw lists in a window, letterboxed, with one draw call a batch.
class Renderer {
public:
    /// One batch in SDL's terms.
    struct Geometry {
        void submit(SDL_Renderer& renderer, SDL_Texture& texture, Blend blend) const;

        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    /// Throws when the window cannot be drawn in.
    Renderer(SDL_Window& window, Vec2 logical_size);

    /// Makes the pages the first textures. Throws when one cannot be read or the graphics card refuses it.
    void load_atlas(const std::string& folder, int pages);
    /// Creates or replaces a texture. False when the graphics card refuses it.
    bool upload(TextureId id, const Bitmap& bitmap);
    /// Waits for the display's next refresh where the driver can.
    void present(const DrawList& list);

    Letterbox letterbox() const;
    /// The batch must have triangles and a texture that was uploaded.
    void convert(const DrawList& list, const DrawList::Batch& batch, float scale, Geometry& result) const;
    SDL_Renderer& native() { return *renderer; }
    SDL_Texture& native(TextureId id) { return *textures.at(id).handle; }

private:
    struct Texture {
        Texture(SDL_Renderer& renderer, int width, int height);

        bool write_rows(int top, const Bitmap& rows);

        SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
        float width;
        float height;
    };

    void draw_batch(const DrawList& list, const DrawList::Batch& batch, float scale);

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Vec2 logical_size;
    std::map<TextureId, Texture> textures;
    Geometry geometry; ///< Kept to spare the allocations.
};

} // namespace garrison
