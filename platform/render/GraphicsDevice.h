// The SDL2 renderer behind all 2D drawing: a window (or an offscreen surface for headless screenshots)
// showing the 1280 x 720 logical canvas letterboxed, coloured meshes, clipping, text and PNG capture.
// The app creates one and drives BeginFrame / draw calls / EndFrame; scene renderers and UI draw into it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"

namespace vf {

// What was drawn, read back from the output: RGBA bytes, rows top to bottom, always opaque.
struct CapturedFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Color At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

class GraphicsDevice {
public:
    // A resizable window with an accelerated renderer, or a software one when that fails.
    static std::unique_ptr<GraphicsDevice> CreateWindowed(const std::string& title, int width, int height);
    // No window: a software renderer drawing into a surface of the given size (the design screen
    // letterboxed into it, as in a window of that size). Needs no display. SDL's software
    // rasteriser puts vertices on whole pixels, so edges there are a little coarser than on a GPU.
    static std::unique_ptr<GraphicsDevice> CreateOffscreen(int width = kDesignWidth, int height = kDesignHeight);

    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Clears the canvas to the colour and the bars to black, and resets the clip.
    void BeginFrame(Color clear);
    // Presents the frame when there is a window.
    void EndFrame();

    // Vertices are in logical pixels; see Tessellator for building meshes.
    void DrawMesh(const Mesh2D& mesh);

    // Nothing is drawn outside this logical rectangle (nor ever outside the canvas) until cleared.
    void SetClipRect(const Rect& logical);
    void ClearClipRect();

    // Text is rasterised at the output's physical pixel size and cached, so repeating a label is cheap.
    void DrawText(const std::string& utf8, Vector2 logicalPos, const TextStyle& style);
    void DrawText(const std::string& utf8, Vector2 logicalPos, float sizeLogicalPx, Color color,
                  TextAlign h = TextAlign::Left, TextVAlign v = TextVAlign::Top, bool bold = false,
                  float maxWidth = 0);
    // Size of the text's box in logical pixels (what DrawText aligns); 0 wide for empty text.
    Vector2 MeasureText(const std::string& utf8, float sizeLogicalPx, bool bold = false, float maxWidth = 0);
    const TextCacheStats& TextStats() const;
    // Least recently used text is dropped at BeginFrame once either limit is passed.
    void SetTextCacheLimits(std::size_t maxEntries, std::size_t maxBytes);

    // Reads back the current frame. With a window this must happen between BeginFrame and EndFrame
    // (after EndFrame the back buffer is gone); offscreen it works any time.
    std::optional<CapturedFrame> CaptureFrame();
    bool SavePng(const std::string& path);

    // Desktop fullscreen; with no window manager to do it, a borderless window over the display.
    // Nothing happens offscreen.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Re-reads the output size; also done at every BeginFrame.
    void OnWindowResized();

    // Window coordinates are those of mouse and touch events.
    Vector2 WindowToLogical(Vector2 windowPos) const;
    Vector2 LogicalToWindow(Vector2 logicalPos) const;
    // Output size, scale and where the canvas sits in the output (in output pixels).
    const Letterbox& Viewport() const;

    bool IsOffscreen() const;
    void* NativeWindow() const; // the SDL_Window*, null offscreen

private:
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace vf
