// Fonts and rendered text textures for GraphicsDevice. Text is rasterised white at the physical pixel
// size and tinted when drawn, so one texture serves every colour; least recently used textures are
// dropped when the cache grows past its limits. Those follow the output: the textures never hold
// more than a few screens' worth of pixels, as text animated through its sizes (a title growing
// in) makes a new texture every frame and would otherwise keep them all. Used only inside the
// render module.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace vf {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; // physical pixels
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFonts() const { return !faces_[0].data.empty(); }

    // The texture of this text, rendering it on a miss; null for empty text or when rendering fails.
    // Returned textures stay valid until the next Trim().
    const TextTexture* Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, int outline,
                           TextAlign align);
    // Height of one line at this size, in physical pixels (0 without fonts).
    int LineHeight(int pixelSize, bool bold);

    // Drops least recently used textures until the limits hold; called between frames.
    void Trim();
    void SetLimits(std::size_t maxEntries, std::size_t maxBytes);
    // Sizes the byte limit to the output: kScreensKept screens of pixels, at least kLeastBytes, never
    // above the limit given to SetLimits.
    void FollowOutput(int width, int height);
    std::size_t ByteLimit() const;
    static constexpr std::size_t kScreensKept = 2;
    static constexpr std::size_t kLeastBytes = 8u << 20;
    const TextCacheStats& Stats() const { return stats_; }

private:
    struct Face {
        std::vector<unsigned char> data; // the font file, kept for every size opened from it
        std::string path;
    };
    struct OpenFont {
        TTF_Font* font;
        int pixelSize;
        bool bold;
        std::size_t lastUse;
    };
    struct Entry {
        std::string key;
        TextTexture value;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    void Evict(std::list<Entry>::iterator it);

    SDL_Renderer* renderer_;
    Face faces_[2]; // regular, bold
    std::vector<OpenFont> fonts_;
    std::size_t useClock_ = 0;
    std::list<Entry> lru_; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string keyScratch_;
    std::size_t maxEntries_ = 1024;
    std::size_t maxBytes_ = 64u << 20;
    std::size_t outputBytes_ = 64u << 20;
    TextCacheStats stats_;
};

} // namespace vf
