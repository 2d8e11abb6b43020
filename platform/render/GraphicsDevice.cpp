/*
 * Draws frames of tessellated meshes and cached text through SDL, into a window or an offscreen
 * surface. The state sits in Impl, built by one of two factories that give up with null if a
 * needed part cannot start. Callers work in logical coordinates; the Letterbox maps them to output
 * pixels, and its scale also sets text sizes and tessellation density. BeginFrame refreshes that
 * mapping, paints bars and background and sets the clip; draws follow, and EndFrame shows or
 * flushes the result. Window positions pass through output pixels on their way to logical ones,
 * because a high-density display has more pixels than window units.
 */
#include "platform/render/GraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Tessellator.h"
#include "platform/render/TextCache.h"
#include "platform/render/WindowManagerCheck.h"

namespace vf {
namespace {

// Clamping comes first because a value outside 0..1 would wrap when cast to a byte; rounding makes
// 0.5 come out as 128 instead of 127.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

} // namespace

// The pixel size text is rasterised at. Up to kExactPixels it is the size asked for; larger text,
// often a title growing or pulsing through every size, is rasterised at the next of sizes a
// quarter of an octave apart and drawn shrunk to the size asked for (never enlarged, which would
// blur it), so such an animation makes a handful of textures instead of one a frame.
struct TextRaster {
    static constexpr int kExactPixels = 64;
    static constexpr float kStepsPerOctave = 4;
    int size = 0;
    float stretch = 1; // drawn size / rasterised size, at most 1

    static TextRaster For(int pixels) {
        if (pixels <= kExactPixels) return {pixels, 1.0f};
        // For 100 pixels, log2(100/64) * 4 is about 2.58, so step 3 is taken and the size is
        // ceil(64 * 2^0.75) = 108, drawn at 100/108. The small subtraction keeps a size that sits
        // exactly on a step, such as 128, from being pushed to the next one by float error.
        const float steps = std::ceil(kStepsPerOctave * std::log2(static_cast<float>(pixels) / kExactPixels) - 1e-4f);
        // The maximum with the requested size holds even where that small subtraction picked the
        // lower step, so stretch cannot exceed 1.
        const int size = std::max(pixels, static_cast<int>(std::ceil(kExactPixels * std::exp2(steps / kStepsPerOctave))));
        return {size, static_cast<float>(pixels) / static_cast<float>(size)};
    }
    // Converts a wrap width from output pixels to raster pixels, so lines break where they would
    // at the drawn size: 500 at a stretch of 100/108 becomes 540. Zero, which WrapWidth gives for
    // no limit, stays zero.
    int Wrap(int wrapPixels) const {
        return wrapPixels > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(wrapPixels) / stretch))) : 0;
    }
};

// Owns the SDL objects and the started libraries. A factory that fails halfway just drops it, and
// the destructor undoes whatever had been set up by then.
struct GraphicsDevice::Impl {
    // Null for an offscreen device; several methods branch on this to tell the two kinds apart.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // the offscreen target
    bool videoStarted = false;
    bool ttfStarted = false;
    // True between BeginFrame and EndFrame; CaptureFrame checks it for windowed devices.
    bool inFrame = false;
    bool meshErrorLogged = false;
    // SDL's software renderer truncates vertex positions to whole pixels, so they are rounded first,
    // and it needs its triangles kept apart (see SeparateTriangles).
    bool software = false;
    // The current mapping between logical coordinates and output pixels, replaced by RefreshSize
    // when the output changes size.
    Letterbox box;
    int windowWidth = kDesignWidth, windowHeight = kDesignHeight;
    // Fullscreen done by hand, with no window manager to do it: a borderless window over the
    // display, and the window it was before.
    bool coveringDisplay = false;
    // Position and size to go back to; CoverDisplay fills it just before the window is enlarged.
    SDL_Rect windowed{0, 0, kDesignWidth, kDesignHeight};
    std::unique_ptr<vf::TextCache> text;
    // Scratch buffers for DrawMesh, kept between calls so that their memory is reused.
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_Vertex> separated;

    ~Impl() {
        // The text cache was built on the renderer, so it goes before the renderer and before
        // SDL_ttf shuts down. The renderer in turn goes before the surface or window it draws
        // into.
        text.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (ttfStarted) TTF_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Fonts and PNG support, shared by both kinds of device.
    bool StartLibraries() {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Graphics: SDL_ttf cannot start: ") + TTF_GetError());
            return false;
        }
        ttfStarted = true;
        // Missing PNG support is only a warning, since meshes and text draw without it; a failed
        // SDL_ttf start above ends the device's creation.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Warning(std::string("Graphics: PNG support cannot start: ") + IMG_GetError());
        // Needs the renderer to exist already, and must come before RefreshSize, which calls into
        // the cache when the output size changes.
        text = std::make_unique<vf::TextCache>(renderer);
        RefreshSize();
        return true;
    }

    void RefreshSize() {
        int w = kDesignWidth, h = kDesignHeight;
        // On failure the previous sizes and mapping stay in force.
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
        if (window) {
            // The window's size is in window units and can be smaller than the output in pixels on
            // a high-density display, so both are kept.
            SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        } else {
            // Without a window the two sizes are the same, which makes WindowToOutput return a
            // factor of 1.
            windowWidth = w;
            windowHeight = h;
        }
        // The mapping is rebuilt and the text cache told only on a real change, so calling this
        // every frame is cheap.
        if (w != box.outputWidth || h != box.outputHeight) {
            box = Letterbox::Fit(w, h);
            text->FollowOutput(w, h);
        }
    }

    void CoverDisplay(bool cover) {
        // Covering twice would save the display-sized window as the one to go back to, so a
        // repeated request must stop here.
        if (cover == coveringDisplay) return;
        if (cover) {
            SDL_Rect bounds;
            // A display index that cannot be found is negative and falls back to display 0. If the
            // bounds are unknown too, the window is left untouched and still counts as not
            // covering.
            if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds) != 0) {
                Log::Warning(std::string("Graphics: cannot go fullscreen, the display's size is unknown: ") +
                             SDL_GetError());
                return;
            }
            // The old position and size must be read before the calls below change them.
            SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
            SDL_GetWindowSize(window, &windowed.w, &windowed.h);
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        } else {
            SDL_SetWindowBordered(window, SDL_TRUE);
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
        }
        coveringDisplay = cover;
    }

    SDL_Rect ViewportRect() const { return {box.viewportX, box.viewportY, box.viewportWidth, box.viewportHeight}; }

    // Output pixels per window unit on each axis: 2560 pixels across a window 1280 units wide give
    // 2. A window without area gives 1, which avoids dividing by zero.
    Vector2 WindowToOutput() const {
        if (windowWidth <= 0 || windowHeight <= 0) return {1, 1};
        return {static_cast<float>(box.outputWidth) / static_cast<float>(windowWidth),
                static_cast<float>(box.outputHeight) / static_cast<float>(windowHeight)};
    }

    // The software renderer draws two consecutive triangles that share an edge as one rectangle when
    // they look like its halves, and its test also accepts shapes that are no rectangle, losing part
    // of them. Every triangle is therefore passed on its own, with an empty one between neighbours
    // that share an edge.
    void SeparateTriangles(const std::vector<int>& indices) {
        // A triangle with no area, fully transparent, at a point outside the output: it separates
        // its neighbours without drawing anything.
        const SDL_Vertex empty{{-1, -1}, {0, 0, 0, 0}, {0, 0}};
        // Compares positions, not indices, because a mesh may repeat a corner as separate
        // vertices. Exact equality works since DrawMesh has rounded the positions to whole pixels.
        auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
            return a.position.x == b.position.x && a.position.y == b.position.y;
        };
        separated.clear();
        // Indices 0 1 2, 0 2 3 describe a quad whose second triangle shares corners 0 and 2 with
        // the first, so an empty one goes between them and 9 vertices come out. DrawMesh must have
        // checked the indices, as they are used here without a range check.
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const SDL_Vertex* tri[3] = {&vertices[static_cast<size_t>(indices[t])],
                                        &vertices[static_cast<size_t>(indices[t + 1])],
                                        &vertices[static_cast<size_t>(indices[t + 2])]};
            if (t > 0) {
                int shared = 0;
                // The last three entries of separated are the previous triangle's corners, since
                // an empty triangle is only added right before a real one.
                for (const SDL_Vertex* v : tri)
                    for (size_t k = separated.size() - 3; k < separated.size(); ++k) shared += same(*v, separated[k]);
                if (shared >= 2) separated.insert(separated.end(), {empty, empty, empty});
            }
            for (const SDL_Vertex* v : tri) separated.push_back(*v);
        }
    }

    // Reports only the first failure of the device's lifetime; a bad mesh drawn every frame would
    // otherwise flood the log.
    void LogMeshError(const std::string& why) {
        if (meshErrorLogged) return;
        meshErrorLogged = true;
        Log::Warning("Graphics: a mesh was not drawn: " + why);
    }

    // Position is the top left corner in output pixels. The colour is applied as a modulation at
    // draw time, so one cached texture can serve body, outline or shadow in different colours.
    void Blit(const TextTexture& t, int x, int y, Color color, float stretch) {
        SDL_Color c = ToSdl(color);
        if (c.a == 0) return;
        SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t.texture, c.a);
        // Texel for pixel stays sharp with nearest sampling; stretched text needs filtering.
        SDL_SetTextureScaleMode(t.texture, stretch == 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_Rect dst{x, y, static_cast<int>(std::lround(static_cast<float>(t.width) * stretch)),
                     static_cast<int>(std::lround(static_cast<float>(t.height) * stretch))};
        SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
    }

    // Turns a logical text size into output pixels: 20 at a scale of 1.5 gives 30. Zero tells the
    // caller there is nothing to draw; the negated test sends NaN there too, and the cap at 2048
    // bounds the texture size.
    int PixelSize(float logical) const {
        float px = logical * box.scale;
        if (!(px >= 1.0f)) return 0;
        return static_cast<int>(std::lround(std::min(px, 2048.0f)));
    }
    // Zero stands for no wrapping, so a tiny positive width is raised to 1 to keep it from turning
    // into no limit at all.
    int WrapWidth(float logical) const {
        return logical > 0 && std::isfinite(logical) ? std::max(1, static_cast<int>(std::lround(logical * box.scale)))
                                                     : 0;
    }
};

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because the unique_ptr needs the complete Impl to delete it.
GraphicsDevice::~GraphicsDevice() = default;

// Each early return drops impl, whose destructor releases what was created so far.
std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateWindowed(const std::string& title, int width, int height) {
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Graphics: no video: ") + SDL_GetError());
        return nullptr;
    }
    impl->videoStarted = true;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                                    std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        Log::Error(std::string("Graphics: cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    // Tries an accelerated renderer synchronised to the display first, then falls back to
    // software.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) {
        Log::Warning(std::string("Graphics: no accelerated renderer (") + SDL_GetError() + "), using software");
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        Log::Error(std::string("Graphics: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0) {
        Log::Info(std::string("Graphics: renderer ") + info.name);
        // Asked of the renderer itself rather than assumed from the branch above; this flag
        // switches DrawMesh to rounded, separated triangles.
        impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (!impl->StartLibraries()) return nullptr;
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

// Needs neither a window nor the SDL video subsystem: a software renderer draws straight into a
// surface in memory, which Impl owns.
std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        Log::Error(std::string("Graphics: cannot create the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        Log::Error(std::string("Graphics: cannot create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    if (!impl->StartLibraries()) return nullptr;
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

void GraphicsDevice::BeginFrame(Color clear) {
    Impl& d = *impl_;
    // Comes first because the density and the viewport below are taken from the refreshed mapping.
    d.RefreshSize();
    d.text->Trim();
    Tessellator::SetPixelDensity(d.box.scale);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // With blending off, a clear colour that is partly transparent replaces the black instead of
    // mixing with it.
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    // Black goes over the whole output and the clear colour over the viewport only, which leaves
    // the bars black.
    SDL_RenderClear(d.renderer);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(d.renderer, c.r, c.g, c.b, c.a);
    SDL_Rect viewport = d.ViewportRect();
    SDL_RenderFillRect(d.renderer, &viewport);
    // From here on drawing is confined to the viewport, so shapes that reach past the design area
    // do not spill onto the bars.
    ClearClipRect();
    d.inFrame = true;
}

void GraphicsDevice::EndFrame() {
    Impl& d = *impl_;
    // Offscreen there is nothing to present, but SDL batches its draw commands, so a flush is
    // needed for the surface to hold the finished pixels.
    if (d.window) SDL_RenderPresent(d.renderer);
    else SDL_RenderFlush(d.renderer);
    d.inFrame = false;
}

// Maps the vertices to output pixels and draws them untextured with alpha blending. An empty mesh
// is skipped silently; one with an index out of range or an incomplete triangle is rejected whole,
// since the steps below index the vertices unchecked.
void GraphicsDevice::DrawMesh(const Mesh2D& mesh) {
    Impl& d = *impl_;
    if (mesh.indices.empty() || mesh.vertices.empty()) return;
    const int count = static_cast<int>(mesh.vertices.size());
    if (mesh.indices.size() % 3 != 0 ||
        std::any_of(mesh.indices.begin(), mesh.indices.end(), [count](int i) { return i < 0 || i >= count; })) {
        d.LogMeshError("its indices do not form triangles of its vertices");
        return;
    }
    d.vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex2D& v = mesh.vertices[i];
        Vector2 p = d.box.ToOutput({v.x, v.y});
        if (d.software) p = {std::round(p.x), std::round(p.y)};
        d.vertices[i] = SDL_Vertex{{p.x, p.y}, ToSdl(v.color), {0, 0}};
    }
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    int rc;
    if (d.software) {
        d.SeparateTriangles(mesh.indices);
        rc = SDL_RenderGeometry(d.renderer, nullptr, d.separated.data(), static_cast<int>(d.separated.size()), nullptr,
                                0);
    } else {
        rc = SDL_RenderGeometry(d.renderer, nullptr, d.vertices.data(), count, mesh.indices.data(),
                                static_cast<int>(mesh.indices.size()));
    }
    if (rc != 0) d.LogMeshError(SDL_GetError());
}

void GraphicsDevice::SetClipRect(const Rect& logical) {
    Impl& d = *impl_;
    Vector2 a = d.box.ToOutput({logical.x, logical.y}), b = d.box.ToOutput({logical.Right(), logical.Bottom()});
    // Edges are rounded, then subtracted, so rectangles that touch still touch in pixels. Edges at
    // 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the width itself would give
    // 10.
    Rect output{std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x), std::round(b.y) - std::round(a.y)};
    Rect clipped = Rect::Intersect(output, d.box.Viewport());
    // An empty intersection, or one with NaN in its size, becomes a rectangle without area before
    // the conversion to integers. Passing null instead would lift the clip altogether.
    if (!(clipped.width > 0 && clipped.height > 0)) clipped = {0, 0, 0, 0};
    SDL_Rect r{static_cast<int>(clipped.x), static_cast<int>(clipped.y), static_cast<int>(clipped.width),
               static_cast<int>(clipped.height)};
    SDL_RenderSetClipRect(d.renderer, &r);
}

// Goes back to the viewport, not to the full output, so the bars stay protected.
void GraphicsDevice::ClearClipRect() {
    SDL_Rect viewport = impl_->ViewportRect();
    SDL_RenderSetClipRect(impl_->renderer, &viewport);
}

// Rasterises at the size TextRaster picks, then places and draws in output pixels. Text that
// rounds down to nothing, is empty or gets no texture is left out without a message.
void GraphicsDevice::DrawText(const std::string& utf8, Vector2 logicalPos, const TextStyle& style) {
    Impl& d = *impl_;
    int px = d.PixelSize(style.size);
    if (px == 0 || utf8.empty()) return;
    const TextRaster raster = TextRaster::For(px);
    int wrap = raster.Wrap(d.WrapWidth(style.maxWidth));
    const TextTexture* body = d.text->Get(utf8, raster.size, style.bold, wrap, 0, style.align);
    if (!body) return;
    // The thickness is divided by stretch because the ring shrinks with the text when drawn; it is
    // at least one raster pixel, so a thin outline does not vanish.
    int outline = style.outline > 0
                      ? std::max(1, static_cast<int>(std::lround(style.outline * d.box.scale / raster.stretch)))
                      : 0;
    // The body pointer is still used after this second lookup, so the cache must keep the first
    // texture alive through it. Without a ring the text is drawn with no outline.
    const TextTexture* ring =
        outline > 0 ? d.text->Get(utf8, raster.size, style.bold, wrap, outline, style.align) : nullptr;

    Vector2 anchor = d.box.ToOutput(logicalPos);
    // Alignment uses the body's drawn size alone, so adding an outline does not shift the text.
    float w = static_cast<float>(body->width) * raster.stretch, h = static_cast<float>(body->height) * raster.stretch;
    float x = anchor.x - (style.align == TextAlign::Center ? 0.5f * w : style.align == TextAlign::Right ? w : 0);
    float y = anchor.y - (style.valign == TextVAlign::Middle ? 0.5f * h : style.valign == TextVAlign::Bottom ? h : 0);
    // Whole output pixels: glyphs are drawn texel for pixel (large text shrunk a little).
    int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    // The ring's margin in output pixels; drawing the ring this far up and to the left puts it
    // evenly around the body.
    const int rim = static_cast<int>(std::lround(static_cast<float>(outline) * raster.stretch));

    // Painted back to front: shadow, outline, body. The shadow takes the ring's shape when there
    // is one, so it matches the outlined text.
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        int sx = static_cast<int>(std::lround(style.shadowOffset.x * d.box.scale));
        int sy = static_cast<int>(std::lround(style.shadowOffset.y * d.box.scale));
        if (ring) d.Blit(*ring, ix - rim + sx, iy - rim + sy, style.shadowColor, raster.stretch);
        else d.Blit(*body, ix + sx, iy + sy, style.shadowColor, raster.stretch);
    }
    if (ring) d.Blit(*ring, ix - rim, iy - rim, style.outlineColor, raster.stretch);
    d.Blit(*body, ix, iy, style.color, raster.stretch);
}

void GraphicsDevice::DrawText(const std::string& utf8, Vector2 logicalPos, float sizeLogicalPx, Color color,
                              TextAlign h, TextVAlign v, bool bold, float maxWidth) {
    // Outline, shadow and anything else not given here keep the defaults of TextStyle.
    TextStyle style;
    style.size = sizeLogicalPx;
    style.color = color;
    style.align = h;
    style.valign = v;
    style.bold = bold;
    style.maxWidth = maxWidth;
    DrawText(utf8, logicalPos, style);
}

// Takes the same route through TextRaster and the cache as DrawText, so measured and drawn sizes
// agree; outline and shadow are not counted.
Vector2 GraphicsDevice::MeasureText(const std::string& utf8, float sizeLogicalPx, bool bold, float maxWidth) {
    Impl& d = *impl_;
    int px = d.PixelSize(sizeLogicalPx);
    if (px == 0) return {};
    const TextRaster raster = TextRaster::For(px);
    // Raster pixels to logical units. Size 50 at a scale of 2 is 100 pixels, rasterised at 108, so
    // a texture 540 wide measures 540 * (100/108) / 2 = 250. The scale cannot be zero here, as
    // PixelSize would have returned 0.
    const float toLogical = raster.stretch / d.box.scale;
    // Empty text has no width but keeps the height of a line, so a layout does not collapse around
    // it.
    if (utf8.empty()) return {0, static_cast<float>(d.text->LineHeight(raster.size, bold)) * toLogical};
    const TextTexture* t = d.text->Get(utf8, raster.size, bold, raster.Wrap(d.WrapWidth(maxWidth)), 0, TextAlign::Left);
    if (!t) return {};
    return {static_cast<float>(t->width) * toLogical, static_cast<float>(t->height) * toLogical};
}

const TextCacheStats& GraphicsDevice::TextStats() const { return impl_->text->Stats(); }

void GraphicsDevice::SetTextCacheLimits(std::size_t maxEntries, std::size_t maxBytes) {
    impl_->text->SetLimits(maxEntries, maxBytes);
}

std::optional<CapturedFrame> GraphicsDevice::CaptureFrame() {
    Impl& d = *impl_;
    // After presenting, a window's back buffer has no defined content. An offscreen surface keeps
    // its pixels and can be read at other times too.
    if (d.window && !d.inFrame) {
        Log::Warning("Graphics: a frame can only be captured between BeginFrame and EndFrame");
        return std::nullopt;
    }
    CapturedFrame frame;
    if (SDL_GetRendererOutputSize(d.renderer, &frame.width, &frame.height) != 0 || frame.width <= 0 ||
        frame.height <= 0) {
        Log::Warning(std::string("Graphics: nothing to capture: ") + SDL_GetError());
        return std::nullopt;
    }
    frame.rgba.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
    // Reading covers the whole output, bars included, whatever the clip.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    int rc = SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4);
    // Runs before the error check so that the clip is restored on failure as well. It restores the
    // viewport, so a narrower clip set earlier has to be set again.
    ClearClipRect();
    if (rc != 0) {
        Log::Warning(std::string("Graphics: cannot read the frame back: ") + SDL_GetError());
        return std::nullopt;
    }
    // Alpha is the fourth byte of each pixel; blending can leave it below 255, which would make
    // the saved picture see-through.
    for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

bool GraphicsDevice::SavePng(const std::string& path) {
    std::optional<CapturedFrame> frame = CaptureFrame();
    if (!frame) return false;
    // The surface borrows the frame's pixels without copying them, so the frame has to outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame->rgba.data(), frame->width, frame->height, 32,
                                                              frame->width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Graphics: cannot save " + path + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

void GraphicsDevice::SetFullscreen(bool fullscreen) {
    Impl& d = *impl_;
    if (!d.window) return;
    // Without a window manager SDL's fullscreen changes only what SDL believes the window's size
    // is: the frame would be drawn for the screen into the window as it was, most of it unseen.
    if (d.coveringDisplay || !HasWindowManager(d.window)) {
        d.CoverDisplay(fullscreen);
    } else if (SDL_SetWindowFullscreen(d.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Graphics: cannot change fullscreen: ") + SDL_GetError());
    }
    // Picks up the new size at once, so pointer positions convert correctly before the next frame
    // begins.
    d.RefreshSize();
}

void GraphicsDevice::ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

// Counts both ways of filling the screen. SDL's desktop fullscreen flag contains the plain
// fullscreen bit, so testing that bit covers it.
bool GraphicsDevice::IsFullscreen() const {
    return impl_->window &&
           (impl_->coveringDisplay || (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void GraphicsDevice::OnWindowResized() { impl_->RefreshSize(); }

// Window units become output pixels first, then logical coordinates; LogicalToWindow takes the
// same two steps backwards.
Vector2 GraphicsDevice::WindowToLogical(Vector2 windowPos) const {
    Vector2 k = impl_->WindowToOutput();
    return impl_->box.ToLogical({windowPos.x * k.x, windowPos.y * k.y});
}

Vector2 GraphicsDevice::LogicalToWindow(Vector2 logicalPos) const {
    Vector2 k = impl_->WindowToOutput();
    Vector2 output = impl_->box.ToOutput(logicalPos);
    return {output.x / k.x, output.y / k.y};
}

// Refers to the live mapping, so a caller that keeps the reference sees it change when the output
// is resized.
const Letterbox& GraphicsDevice::Viewport() const { return impl_->box; }

bool GraphicsDevice::IsOffscreen() const { return impl_->window == nullptr; }

// An SDL_Window pointer that the device keeps owning, or null when offscreen.
void* GraphicsDevice::NativeWindow() const { return impl_->window; }

} // namespace vf
