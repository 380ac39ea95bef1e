#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/ui/Color.h"
#include "platform/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat {

class Text;

// Draws a draw list into an SDL renderer, back to front.
//
// Widgets go through their world transform (rotation, scale and the canvas
// scaler included): world units are screen pixels with y up, the renderer's
// pixels have y down. Images draw their sprite (a white rect without one)
// tinted by the colour, cut left to right by the fill amount; raw images draw
// their texture, video frames included. Each item is clipped to its draw-list
// clip (masks and list views). Textures are uploaded once and again
// only when their revision changes; a texture whose pixels are not
// width * height * 4 bytes is skipped.
//
// Texts use SDL2_ttf with a CJK font: size, colour, alignment in the rect,
// word wrap at the rect width, explicit line breaks, an outline, and
// rich-colour tags drawn as colour. The text of a password field is drawn
// masked.
class SdlRenderer {
public:
    // A stretch of text in one colour.
    struct TextRun {
        std::string text;
        Color color;
        bool operator==(const TextRun&) const = default;
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The font file texts use. An empty path picks the first one found:
    // $KELVARO_FONT, then the Noto CJK fonts of fonts-noto-cjk, then DejaVu.
    // False (texts are not drawn) when no font can be opened.
    bool SetFontPath(const std::string& path);
    const std::string& fontPath() const { return fontPath_; }
    static std::string FindFontPath(const std::string& preferred = {});

    // Clears to black and draws the list for a screen `screenHeight` pixels
    // high (world y is flipped against it). Does not present.
    void Draw(const std::vector<DrawItem>& items, int screenHeight);

    // The renderer's current pixels as RGBA, rows top to bottom.
    bool ReadPixels(Texture* out, std::string* error = nullptr) const;
    static bool WritePng(const Texture& image, const std::string& path, std::string* error = nullptr);

    // Splits text into colour runs: `<color=#RRGGBB>` / `<color=#RRGGBBAA>`
    // up to its `</color>` (nested tags stack), other known markup dropped
    // (as Text::PlainText does). The tag colour's alpha is multiplied by the
    // base alpha. Without rich text, one run of the whole text.
    static std::vector<TextRun> ColorRuns(std::string_view text, bool rich, Color base);
    // What a Text shows: its string, or the masked text of the password
    // field it displays.
    static std::string ShownText(const Text& text, bool* rich);

    // Texture uploads so far (a cached texture is not uploaded again).
    uint64_t uploads() const { return uploads_; }
    size_t cachedTextures() const { return textures_.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<Texture> owner;
        uint64_t revision = 0;
        int width = 0, height = 0;
        bool failed = false;
        uint64_t lastUsed = 0;
    };
    struct CachedRun {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* TextureFor(const TexturePtr& tex);
    TTF_Font* FontFor(int pixels, int outline);
    const CachedRun* RunTexture(const std::string& text, int pixels, int outline);
    void DrawQuad(const DrawItem& item, Rect local, float u1, SDL_Texture* texture, Color color, int screenHeight);
    void DrawText(const DrawItem& item, const Text& text, int screenHeight);
    void Sweep();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    long fontFace_ = 0;
    bool fontTried_ = false;
    bool fontMissingLogged_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<const Texture*, CachedTexture> textures_;
    std::map<std::tuple<std::string, int, int>, CachedRun> runs_;
    std::map<std::pair<TTF_Font*, std::string>, int> advances_;
    uint64_t frame_ = 0;
    uint64_t uploads_ = 0;
    bool ttfInit_ = false;
};

}  // namespace plat
