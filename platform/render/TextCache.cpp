/*
 * Finds the DejaVu font files, keeps their bytes in memory and turns strings into SDL textures
 * held in a least recently used list. Get builds a key from the text and its settings and looks it
 * up in index_; on a miss it takes a sized font from Font, renders, uploads and puts the new entry
 * at the front of lru_. The list, the index and the counters describe the same textures, so they
 * must change together, as they do in Get and Evict. Get never drops a texture, even past the
 * limits; that waits for Trim.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace vf {
namespace {

constexpr std::size_t kMaxOpenFonts = 24;
constexpr const char* kFaceFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
// Searched in order and the first hit wins, so a font under the source data directory is preferred
// to an installed one.
constexpr const char* kFontDirs[] = {
    VEXFOLD_SOURCE_DATA_DIR "/Fonts",  "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",            "/usr/share/fonts/truetype",        "/usr/local/share/fonts",
    "/usr/share/fonts/dejavu-sans-fonts"};

std::string FindFont(const char* file) {
    std::error_code ec;
    for (const char* dir : kFontDirs) {
        std::filesystem::path path = std::filesystem::path(dir) / file;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    for (int i = 0; i < 2; ++i) {
        std::string path = FindFont(kFaceFiles[i]);
        if (!path.empty()) faces_[i].data = ReadFile(path);
        faces_[i].path = path;
    }
    // Bold falls back to regular rather than losing text.
    if (faces_[1].data.empty()) faces_[1] = faces_[0];
    // HasFonts looks at faces_[0] alone, so a lone bold file must be copied there for text to be
    // drawn at all.
    if (faces_[0].data.empty()) faces_[0] = faces_[1];
    if (!HasFonts()) {
        std::string dirs;
        for (const char* dir : kFontDirs) dirs += std::string(dirs.empty() ? "" : ", ") + dir;
        Log::Error("Text: no DejaVuSans.ttf found (looked in " + dirs + "); text will not be drawn. "
                   "Install the DejaVu fonts (fonts-dejavu-core).");
    }
}

TextCache::~TextCache() {
    for (Entry& e : lru_) SDL_DestroyTexture(e.value.texture);
    for (OpenFont& f : fonts_) TTF_CloseFont(f.font);
}

// The returned font belongs to fonts_, and a later call for another size may close it, so use it
// at once and do not store it.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!HasFonts()) return nullptr;
    ++useClock_;
    for (OpenFont& f : fonts_) {
        if (f.pixelSize == pixelSize && f.bold == bold) {
            f.lastUse = useClock_;
            return f.font;
        }
    }
    if (fonts_.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    const Face& face = faces_[bold ? 1 : 0];
    // The stream points into face.data without copying, and glyphs are loaded from it as needed,
    // so those bytes must not move or change while the font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("Text: cannot open " + face.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        return nullptr;
    }
    fonts_.push_back({font, pixelSize, bold, useClock_});
    return font;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontHeight(font) : 0;
}

const TextTexture* TextCache::Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, int outline,
                                  TextAlign align) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    // Alignment only changes how lines of several-line text line up, so one-line labels share a texture.
    if (wrapWidth <= 0 && utf8.find('\n') == std::string::npos) align = TextAlign::Left;
    // Everything that affects the pixels goes into the key. Bold size 24, wrap 300, outline 2 and
    // centred "Hi" give 24b300/21|Hi, where the last digit before the bar is the alignment.
    keyScratch_.clear();
    keyScratch_ += std::to_string(pixelSize);
    keyScratch_ += bold ? 'b' : 'r';
    keyScratch_ += std::to_string(wrapWidth);
    keyScratch_ += '/';
    keyScratch_ += std::to_string(outline);
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    keyScratch_ += '|';
    keyScratch_ += utf8;

    if (auto found = index_.find(keyScratch_); found != index_.end()) {
        ++stats_.hits;
        // splice relinks the node without moving the entry, so the iterators in index_ and
        // pointers handed out earlier stay valid.
        lru_.splice(lru_.begin(), lru_, found->second);
        return &found->second->value;
    }
    ++stats_.misses;

    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    TTF_SetFontOutline(font, outline);
    // A wrap width of 0 breaks at newlines only. Clamping keeps a negative width from becoming a
    // huge unsigned one.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    // Later calls share this font, so the outline must not stay set on it.
    TTF_SetFontOutline(font, 0);
    if (!surface) {
        Log::Warning("Text: cannot render \"" + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    TextTexture value{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning(std::string("Text: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Drawn at exactly one texel per pixel, so nearest sampling keeps the glyphs sharp.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);

    lru_.push_front({keyScratch_, value});
    index_.emplace(keyScratch_, lru_.begin());
    ++stats_.entries;
    stats_.bytes += static_cast<std::size_t>(value.width) * static_cast<std::size_t>(value.height) * 4;
    return &lru_.front().value;
}

void TextCache::Evict(std::list<Entry>::iterator it) {
    stats_.bytes -= static_cast<std::size_t>(it->value.width) * static_cast<std::size_t>(it->value.height) * 4;
    --stats_.entries;
    SDL_DestroyTexture(it->value.texture);
    // The key lives inside the list node, so the index entry must go before lru_.erase frees the
    // node.
    index_.erase(it->key);
    lru_.erase(it);
}

// Evicts from the back, the least recently used end. A single texture above the byte limit goes
// too, as the loop may empty the list.
void TextCache::Trim() {
    const std::size_t byteLimit = ByteLimit();
    while (!lru_.empty() && (stats_.entries > maxEntries_ || stats_.bytes > byteLimit)) Evict(std::prev(lru_.end()));
}

// For 1920 x 1080 a screen is 8,294,400 bytes, so outputBytes_ becomes 16,588,800. A zero or
// negative size gives the 8 MiB floor. Nothing is dropped until the next Trim.
void TextCache::FollowOutput(int width, int height) {
    const std::size_t screen = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
    outputBytes_ = std::max(kScreensKept * screen, kLeastBytes);
}

std::size_t TextCache::ByteLimit() const { return std::min(maxBytes_, outputBytes_); }

void TextCache::SetLimits(std::size_t maxEntries, std::size_t maxBytes) {
    maxEntries_ = maxEntries;
    maxBytes_ = maxBytes;
}

} // namespace vf
