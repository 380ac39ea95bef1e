/*
 * Draws a list of widgets through SDL and reads the result back as an image. Draw goes through the
 * items in order, sets the clip and turns each image into a textured quad and each text into
 * wrapped lines of coloured runs. Uploaded textures, rendered text runs, fonts and character
 * advances are cached; the first two are stamped with the frame number, which Sweep uses after
 * drawing to drop stale entries. Widget coordinates have y up and SDL's have y down, so the flip
 * by the screen height happens just before drawing.
 */
#include "platform/backend/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

// The one place stb_image_write is compiled for the backend, kept private.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace plat {

namespace {

// The first existing file wins, so the order is the preference: the CJK fonts come before the
// DejaVu ones, which have no CJK glyphs.
constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
};
// Larger texts are rasterised at this size, which bounds the size of their surfaces and textures.
constexpr int kMaxFontPixels = 512;
// Cached textures not drawn for this many frames are released.
constexpr uint64_t kTextureIdleFrames = 300;

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as false instead of
    // throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Out of range values are clamped before the cast, which could not hold them; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false for anything else.
bool ParseHexColor(std::string_view code, Color* out) {
    if (!code.empty() && code.front() == '#') code.remove_prefix(1);
    if (code.size() != 6 && code.size() != 8) return false;
    int bytes[4] = {0, 0, 0, 255};
    // Two digits make one byte: "#FF8000" gives 255, 128, 0 and keeps the preset alpha of 255.
    for (size_t i = 0; i < code.size(); i += 2) {
        int hi = HexDigit(code[i]), lo = HexDigit(code[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = hi * 16 + lo;
    }
    *out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// Whether "<inner>" is markup that rich text drops (the same test PlainText uses).
bool IsMarkup(std::string_view inner) {
    std::string tag;
    tag.reserve(inner.size() + 2);
    tag.push_back('<');
    tag.append(inner);
    tag.push_back('>');
    return Text::StripTags(tag).empty();
}

}  // namespace

// The SDL renderer is borrowed, not owned. If SDL_ttf fails to start, images are still drawn and
// only texts are left out.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() == 0) {
        ttfInit_ = true;
    } else {
        Log(std::string("window: no text drawing, SDL_ttf failed: ") + TTF_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run while the SDL renderer still exists, since destroying that also frees its textures. The
// fonts are closed before TTF_Quit for the same reason.
SdlRenderer::~SdlRenderer() {
    for (auto& [_, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [_, r] : runs_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

std::string SdlRenderer::FindFontPath(const std::string& preferred) {
    if (IsReadableFile(preferred)) return preferred;
    if (const char* env = std::getenv("KELVARO_FONT"); env && IsReadableFile(env)) return env;
    for (const char* path : kKnownFonts)
        if (IsReadableFile(path)) return path;
    return {};
}

bool SdlRenderer::SetFontPath(const std::string& path) {
    // Everything cached from the old font goes together. The advances are keyed by font pointer,
    // and a new font could get the address of a closed one and pick up wrong widths.
    for (auto& [_, r] : runs_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    runs_.clear();
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    advances_.clear();
    // Set before anything can fail, so FontFor does not repeat the file search for each text when
    // no font is usable.
    fontTried_ = true;
    fontMissingLogged_ = false;
    fontFace_ = 0;
    if (!path.empty() && !IsReadableFile(path)) Log("window: font \"" + path + "\" not found, using another");
    fontPath_ = FindFontPath(path);
    if (fontPath_.empty() || !ttfInit_) return false;
    // The probe only shows that the file opens and how many faces it holds; drawing opens its own
    // fonts by size in FontFor.
    TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 16);
    if (!probe) {
        Log("window: cannot open font \"" + fontPath_ + "\": " + TTF_GetError());
        fontPath_.clear();
        return false;
    }
    // A CJK collection holds one face per region; prefer the simplified
    // Chinese one, the first otherwise.
    long faces = TTF_FontFaces(probe);
    TTF_CloseFont(probe);
    // A file with a single face skips the loop and keeps face 0, as does a collection in which no
    // family name contains " SC".
    for (long i = 0; i < faces && faces > 1; ++i) {
        TTF_Font* face = TTF_OpenFontIndex(fontPath_.c_str(), 16, i);
        if (!face) continue;
        const char* family = TTF_FontFaceFamilyName(face);
        bool sc = family && std::string_view(family).find(" SC") != std::string_view::npos;
        TTF_CloseFont(face);
        if (sc) {
            fontFace_ = i;
            break;
        }
    }
    return true;
}

TTF_Font* SdlRenderer::FontFor(int pixels, int outline) {
    if (!fontTried_) SetFontPath({});
    if (fontPath_.empty()) {
        if (!fontMissingLogged_) Log("window: no font found, texts are not drawn (set KELVARO_FONT)");
        fontMissingLogged_ = true;
        return nullptr;
    }
    // The outline is a setting of the font object itself, so plain and outlined text of one size
    // need separate fonts.
    auto key = std::make_pair(pixels, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(fontPath_.c_str(), pixels, fontFace_);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    // A failed open is stored as null too, so it is not tried again until SetFontPath clears the
    // cache.
    fonts_[key] = font;
    return font;
}

// Splits text into stretches of one colour and drops the markup: "a<color=#FF0000>b</color>c"
// gives "a" in the base colour, "b" in red and "c" in the base colour. Neighbours of equal colour
// are joined, so a tag that changes nothing does not split a run.
std::vector<SdlRenderer::TextRun> SdlRenderer::ColorRuns(std::string_view text, bool rich, Color base) {
    std::vector<TextRun> runs;
    auto append = [&](std::string_view segment, Color c) {
        if (segment.empty()) return;
        if (!runs.empty() && runs.back().color == c) {
            runs.back().text.append(segment);
        } else {
            runs.push_back({std::string(segment), c});
        }
    };
    if (!rich) {
        append(text, base);
        return runs;
    }
    // The base colour stays at the bottom: a stray closing tag pops nothing, so back() is always
    // valid.
    std::vector<Color> stack{base};
    size_t i = 0, start = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        // With no '>' left there can be no further tag, and the rest is appended as plain text
        // after the loop.
        if (close == std::string_view::npos) break;
        std::string_view inner = text.substr(i + 1, close - i - 1);
        if (!IsMarkup(inner)) {
            // Only the '<' is passed and start stays put, so it remains in the text, and a real
            // tag beginning before the same '>' is still found.
            ++i;
            continue;
        }
        append(text.substr(start, i - start), stack.back());
        if (inner.substr(0, 6) == "color=") {
            Color c = stack.back();
            // The tag's alpha is multiplied by the base alpha, so coloured parts fade with the
            // text. An unreadable colour keeps the enclosing one but is pushed all the same, so
            // that its closing tag pops its own entry.
            if (ParseHexColor(inner.substr(6), &c)) c.a *= base.a;
            stack.push_back(c);
        } else if (inner == "/color" && stack.size() > 1) {
            stack.pop_back();
        }
        i = start = close + 1;
    }
    append(text.substr(start), stack.back());
    return runs;
}

// Climbs from the text to the input field that uses it as its text component. For a password field
// the display text replaces the string, with markup off so that its characters are taken
// literally. Other texts inside a field, which are not its text component, keep their own string.
std::string SdlRenderer::ShownText(const Text& text, bool* rich) {
    *rich = text.richText();
    for (const Object* o = text.object(); o; o = o->parent()) {
        auto* field = o->GetComponent<InputField>();
        if (field && field->textComponent.get() == &text) {
            if (field->contentType() != InputField::ContentType::Password) break;
            *rich = false;
            return field->DisplayText();
        }
    }
    return text.text();
}

SDL_Texture* SdlRenderer::TextureFor(const TexturePtr& tex) {
    Texture* t = tex.get();
    // Done first, so that the size and revision checks below see whatever it changed.
    VideoPlayer::RefreshTexture(t);
    if (t->width <= 0 || t->height <= 0 || t->rgba.size() != static_cast<size_t>(t->width) * t->height * 4)
        return nullptr;
    CachedTexture& e = textures_[t];
    // The same address may come back for a new texture once the old one is freed.
    bool sameOwner = !e.owner.expired() && !e.owner.owner_before(tex) && !tex.owner_before(e.owner);
    // An entry counts as current only for the same owner and revision. Code that edits rgba in
    // place must therefore raise the revision, or the old picture stays on screen.
    bool current = sameOwner && e.revision == t->revision;
    e.lastUsed = frame_;
    // A failed upload is remembered as well and gives null without a new attempt or log line.
    if (current && (e.failed || (e.texture && e.width == t->width && e.height == t->height)))
        return e.failed ? nullptr : e.texture;
    e.owner = tex;
    e.revision = t->revision;
    e.failed = false;
    // A new revision of the same size keeps the SDL texture and only replaces its pixels; a change
    // of size needs a new one.
    if (e.texture && (e.width != t->width || e.height != t->height)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width, t->height);
        if (!e.texture) {
            // Tried again only when the texture changes.
            Log("window: cannot upload texture \"" + t->name + "\": " + SDL_GetError());
            e.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(e.texture, nullptr, t->rgba.data(), t->width * 4);
    ++uploads_;
    e.width = t->width;
    e.height = t->height;
    return e.texture;
}

// Gives the texture for one run of text at one size and outline, or null when it cannot be made.
// The colour is not part of the key: glyphs are rendered white and tinted by the vertex colour, so
// one texture serves all colours.
const SdlRenderer::CachedRun* SdlRenderer::RunTexture(const std::string& text, int pixels, int outline) {
    auto key = std::make_tuple(text, pixels, outline);
    auto it = runs_.find(key);
    if (it != runs_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // The entry is made before rendering, so a failure stays as an entry without a texture and is
    // not retried while the run is asked for in each frame.
    CachedRun& run = runs_[key];
    run.lastUsed = frame_;
    TTF_Font* font = FontFor(pixels, outline);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    run.width = surface->w;
    run.height = surface->h;
    SDL_FreeSurface(surface);
    if (!run.texture) return nullptr;
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return &run;
}

// Draws a local rectangle under the item's transform, so rotation and skew carry over to the
// corners. u1 is the part of the texture's width to use, from the left. A null texture gives a
// plain quad in the given colour.
void SdlRenderer::DrawQuad(const DrawItem& item, Rect local, float u1, SDL_Texture* texture, Color color,
                           int screenHeight) {
    // The corners run from top left clockwise in y-up space, matching the texture coordinates
    // below, where v = 0 is the top row.
    const Vec2 corners[4] = {
        {local.xMin, local.yMax}, {local.xMax, local.yMax}, {local.xMax, local.yMin}, {local.xMin, local.yMin}};
    const SDL_FPoint uv[4] = {{0, 0}, {u1, 0}, {u1, 1}, {0, 1}};
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 w = item.world.Apply(corners[i]);
        // On a screen 720 high, world y 700 becomes 20 from the top.
        v[i].position = {w.x, static_cast<float>(screenHeight) - w.y};
        v[i].color = c;
        v[i].tex_coord = uv[i];
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// Lays out and draws one text in four steps: measure the characters, break them into lines, align
// the lines in the box, then draw each line run by run. Layout is done in screen pixels and only
// the final quads go back to local units, so glyphs are rasterised near the size they appear at.
void SdlRenderer::DrawText(const DrawItem& item, const Text& text, int screenHeight) {
    bool rich = false;
    std::string shown = ShownText(text, &rich);
    if (shown.empty() || text.fontSize() <= 0) return;
    // The square root of the area factor is the mean scale: doubling both axes has determinant 4
    // and gives 2, and a rotation alone gives 1. A 24 unit font at scale 1.5 is thus rasterised at
    // 36 pixels.
    float scale = std::sqrt(std::fabs(item.world.Determinant()));
    // A collapsed transform shows nothing, and the scale is a divisor further down.
    if (scale < 1e-4f) return;
    int pixels = static_cast<int>(std::lround(text.fontSize() * scale));
    if (pixels < 1) return;
    pixels = std::min(pixels, kMaxFontPixels);
    TTF_Font* font = FontFor(pixels, 0);
    if (!font) return;

    // Characters with their colour run and advance, in pixels.
    struct Char {
        // A view into the run's string, so runs must stay unchanged for as long as chars is used.
        std::string_view bytes;
        size_t run;
        int advance;
    };
    std::vector<TextRun> runs = ColorRuns(shown, rich, text.color());
    std::vector<Char> chars;
    for (size_t r = 0; r < runs.size(); ++r) {
        ForEachUtf8Char(runs[r].text, [&](std::string_view ch) {
            int w = 0;
            // Line breaks stay in the list with advance 0, since the wrap loop looks for them
            // there.
            if (ch != "\n") {
                // Widths are cached per font and character; as fonts are opened per pixel size,
                // the size is part of the key.
                auto key = std::make_pair(font, std::string(ch));
                auto it = advances_.find(key);
                if (it == advances_.end()) {
                    int h = 0;
                    if (TTF_SizeUTF8(font, key.second.c_str(), &w, &h) != 0) w = 0;
                    advances_.emplace(std::move(key), w);
                } else {
                    w = it->second;
                }
            }
            chars.push_back({ch, r, w});
        });
    }

    // Greedy word wrap at the rect width; a word longer than the line (or
    // text without spaces, as CJK) breaks between characters.
    struct Line {
        // Indexes into chars, with end one past the last character.
        size_t begin, end;
        int width = 0;
    };
    const Rect& rect = item.local;
    float boxW = rect.Width() * scale, boxH = rect.Height() * scale;
    // A box less than one pixel wide turns wrapping off, and only line breaks split the text.
    bool wrap = boxW >= 1;
    std::vector<Line> lines;
    size_t lineStart = 0, lastSpace = std::string_view::npos;
    int lineW = 0;
    auto width = [&](size_t b, size_t e) {
        int w = 0;
        for (size_t k = b; k < e; ++k) w += chars[k].advance;
        return w;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.bytes == "\n") {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            lineW = 0;
            lastSpace = std::string_view::npos;
            continue;
        }
        // The test i > lineStart lets each line take at least one character, so a box narrower
        // than a glyph cannot stall the loop or produce empty lines.
        if (wrap && i > lineStart && lineW + c.advance > boxW) {
            // A space that does not fit ends the line and is dropped, so the next line does not
            // start with it.
            if (c.bytes == " ") {
                lines.push_back({lineStart, i});
                lineStart = i + 1;
                lineW = 0;
                lastSpace = std::string_view::npos;
                continue;
            }
            // With 10 pixels a character and a box of 50, "abc defgh" overflows at "e": the line
            // ends as "abc", the space is dropped and "d" moves down.
            if (lastSpace != std::string_view::npos) {
                lines.push_back({lineStart, lastSpace});
                lineStart = lastSpace + 1;
            } else {
                lines.push_back({lineStart, i});
                lineStart = i;
            }
            // Characters already passed may have moved to the new line, so its width is measured
            // again before the current one is added.
            lineW = width(lineStart, i);
            lastSpace = std::string_view::npos;
        }
        if (c.bytes == " ") lastSpace = i;
        lineW += c.advance;
    }
    // The last line has no break of its own. Text that ends in a line break gets an empty line
    // here, which counts in the height.
    lines.push_back({lineStart, chars.size()});
    for (Line& l : lines) l.width = width(l.begin, l.end);

    int lineSkip = TTF_FontLineSkip(font);
    float total = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
    // Alignments are numbered row by row, three to a row: 5 gives column 2 and row 1, right and
    // middle.
    int column = static_cast<int>(text.alignment()) % 3;
    int row = static_cast<int>(text.alignment()) / 3;
    float top = row == 0 ? 0 : (row == 1 ? (boxH - total) * 0.5f : boxH - total);
    int outline = text.outline() ? std::max(1, static_cast<int>(std::lround(scale))) : 0;
    Color outlineColor = text.outlineColor();
    // The outline fades together with the text.
    outlineColor.a *= text.color().a;

    // Pixel rects in the text box become local rects under the widget's transform.
    auto drawSegment = [&](const CachedRun& segment, float x, float y, Color color) {
        // Dividing by the scale undoes the raster size: at scale 2, a run of 40 by 20 pixels
        // covers 20 by 10 local units. Pixel y grows downwards, hence the subtraction from yMax.
        Rect local{rect.xMin + x / scale, rect.yMax - (y + segment.height) / scale,
                   rect.xMin + (x + segment.width) / scale, rect.yMax - y / scale};
        DrawQuad(item, local, 1, segment.texture, color, screenHeight);
    };
    // All outlines are drawn before any fill, so the outline of one run does not cover the letters
    // of its neighbour. Without an outline the first pass is skipped.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& line = lines[li];
            float x = column == 0 ? 0 : (column == 1 ? (boxW - line.width) * 0.5f : boxW - line.width);
            float y = top + static_cast<float>(lineSkip) * static_cast<float>(li);
            size_t k = line.begin;
            while (k < line.end) {
                size_t run = chars[k].run;
                std::string segment;
                int advance = 0;
                // Gathers the line's characters of one colour run into a single texture; the next
                // run starts after the sum of their advances.
                for (; k < line.end && chars[k].run == run; ++k) {
                    segment.append(chars[k].bytes);
                    advance += chars[k].advance;
                }
                if (pass == 0) {
                    // The outlined raster is larger by the outline on each side, so it is moved up
                    // and left by that much to sit around the fill.
                    if (const CachedRun* r = RunTexture(segment, pixels, outline))
                        drawSegment(*r, x - static_cast<float>(outline), y - static_cast<float>(outline), outlineColor);
                } else if (const CachedRun* r = RunTexture(segment, pixels, 0)) {
                    drawSegment(*r, x, y, runs[run].color);
                }
                x += static_cast<float>(advance);
            }
        }
    }
}

void SdlRenderer::Draw(const std::vector<DrawItem>& items, int screenHeight) {
    // Counted up before drawing, because the caches stamp their entries with this number and Sweep
    // compares against it.
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bool clipping = false;
    SDL_Rect clipRect{0, 0, 0, 0};
    for (const DrawItem& item : items) {
        const Graphic* g = item.graphic;
        if (!g || !g->IsAlive()) continue;
        // Masks and list views: world units to the renderer's y-down units.
        if (item.clip.on) {
            const Rect& c = item.clip.rect;
            int x0 = static_cast<int>(std::lround(c.xMin)), x1 = static_cast<int>(std::lround(c.xMax));
            // The flip swaps the ends: on a screen 720 high, a clip from y 100 to 300 becomes 420
            // to 620, so yMax gives the top edge.
            int y0 = static_cast<int>(std::lround(static_cast<float>(screenHeight) - c.yMax));
            int y1 = static_cast<int>(std::lround(static_cast<float>(screenHeight) - c.yMin));
            SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            if (r.w == 0 || r.h == 0) continue;
            // The clip is changed only when it differs from the current one, as neighbouring items
            // often share a mask.
            if (!clipping || r.x != clipRect.x || r.y != clipRect.y || r.w != clipRect.w || r.h != clipRect.h) {
                SDL_RenderSetClipRect(renderer_, &r);
                clipRect = r;
                clipping = true;
            }
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        if (auto* image = dynamic_cast<const Image*>(g)) {
            SDL_Texture* texture = nullptr;
            // An image without a sprite is a plain coloured rectangle, but one whose sprite cannot
            // be uploaded is left out rather than shown as a solid block.
            if (const TexturePtr& sprite = image->sprite()) {
                texture = TextureFor(sprite);
                if (!texture) continue;
            }
            float fill = image->fillAmount();
            if (fill <= 0) continue;
            Rect local = item.local;
            // The quad and the texture are cut by the same fraction, so a fill of 0.25 on an image
            // 200 wide shows its left 50 units uncompressed.
            local.xMax = local.xMin + local.Width() * fill;
            DrawQuad(item, local, fill, texture, g->color(), screenHeight);
        } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
            SDL_Texture* texture = nullptr;
            if (const TexturePtr& tex = raw->texture()) {
                texture = TextureFor(tex);
                if (!texture) continue;
            }
            DrawQuad(item, item.local, 1, texture, g->color(), screenHeight);
        } else if (auto* text = dynamic_cast<const Text*>(g)) {
            DrawText(item, *text, screenHeight);
        }
    }
    // Clipping is renderer state and would otherwise carry over to whatever is drawn next.
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
    Sweep();
}

void SdlRenderer::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An entry also goes when its texture has been freed elsewhere; the cache does not keep
        // textures alive.
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kTextureIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Texts not drawn this frame are rendered again when they come back.
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (it->second.lastUsed != frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    // The advances carry no frame stamp, so the table is emptied as a whole when large and
    // refilled by later measuring.
    if (advances_.size() > 20000) advances_.clear();
}

// Has to run after drawing and before presenting, since SDL does not keep the back buffer's
// contents past a present. The size is the output's in pixels, which can exceed the window's size
// on high density displays.
bool SdlRenderer::ReadPixels(Texture* out, std::string* error) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error) *error = std::string("no renderer output: ") + SDL_GetError();
        return false;
    }
    out->width = w;
    out->height = h;
    out->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->rgba.data(), w * 4) != 0) {
        if (error) *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    // Marks the pixels as new, so that TextureFor uploads them again if this texture is itself on
    // screen.
    ++out->revision;
    return true;
}

bool SdlRenderer::WritePng(const Texture& image, const std::string& path, std::string* error) {
    // The writer reads width * height * 4 bytes without knowing the buffer's length, so a mismatch
    // is refused here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace plat
