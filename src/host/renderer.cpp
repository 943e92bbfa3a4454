/*
 * Draws a scene in two passes: collect flattens the object tree into strokes from back to front,
 * then draw paints them, starting at the topmost one that hides all below it. Pictures, plates and
 * labels come from a cache of bitmaps made at the current zoom. Strokes point into that cache, so
 * it may be trimmed only after painting.
 */
#include "host/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "host/rasterise.hpp"
#include "platform/script.hpp"

namespace host {
namespace {

using platform::Affine;
using platform::kScreen;
using platform::Rect;

constexpr std::size_t kCachedScreens = 10;  // the cache may hold as many bytes as this many screens
constexpr platform::Color kBlank = platform::Color::hex(0x1E1B2E);

/// Builds a cache key from the bytes of plain values.
void spell(std::string& key, std::string_view name, const auto&... values) {
    // The zero byte ends the name, so that it cannot run into the values. Plates use an empty
    // name, which a sprite never has.
    key = name;
    key += '\0';
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// How far to move `box` sideways to bring it between the sides of a screen `width` wide.
float pushInside(const Rect& box, float width) {
    // At width 900 the margin is 10: a box starting at -20 moves by 30, and one ending at 950 by
    // -60.
    const float margin = width / 90;
    return std::max(margin - box.x, 0.F) + std::min(width - margin - box.right(), 0.F);
}

int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Bitmap& Renderer::draw(platform::Scene& scene, int width) {
    // Cached bitmaps fit one zoom only. Their keys do not all include it, so a new width must
    // empty the cache.
    if (canvas_.width() != width) {
        zoom_ = static_cast<float>(width) / kScreen.w;
        canvas_ = Bitmap(width, wholePixels(kScreen.h * zoom_));
        cache_.clear();
        cachedBytes_ = 0;
    }
    // Counted before collecting, so that whatever this picture uses bears the new number and
    // trimCache spares it.
    ++drawCount_;
    scene.refreshDisplays();
    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(canvas_.height())};
    // A fill of the whole canvas comes first, which gives the search below a stroke to stop at
    // when the scene has no backdrop.
    strokes_.assign(1, {nullptr, {}, {.tint = kBlank, .clip = whole}});
    collect(scene.root(), Affine::stretch(zoom_, zoom_), {.clip = whole});

    // Nothing under the topmost opaque backdrop can show.
    const auto lowest =
        std::find_if(strokes_.rbegin(), strokes_.rend(), [this](const Stroke& s) { return coversCanvas(s); });
    // base() points one past the element that was found, so prev steps back to the covering stroke
    // itself.
    std::for_each(std::prev(lowest.base()), strokes_.end(), [this](const Stroke& stroke) {
        stroke.bitmap ? blit(canvas_, *stroke.bitmap, stroke.place, stroke.paint)
                      : fill(canvas_, stroke.paint.clip, stroke.paint.tint);
    });
    trimCache();
    return canvas_;
}

Rect Renderer::lettersOf(const ui::Text& text, const TextLayout& layout) {
    const Rect box = text.screenBox();
    // Layout bounds are in the text's own units; the ratio of the two box widths brings them to
    // the screen. An empty width counts as unscaled.
    const float zoom = text.box.w > 0 ? box.w / text.box.w : 1;
    Rect letters{box.x + layout.bounds.x * zoom, box.y + layout.bounds.y * zoom, layout.bounds.w * zoom,
                 layout.bounds.h * zoom};
    if (text.floating) letters.x += pushInside(letters, kScreen.w);
    return letters;
}

// The transform and paint are passed by value, so what an object changes reaches its descendants
// but not its siblings. Alpha multiplies down the tree, and at zero the whole branch is dropped.
void Renderer::collect(const platform::Object& object, Affine toCanvas, Paint paint) {
    if (!object.shown()) return;
    platform::Pose pose;
    if (object.motion) object.motion(pose, object.age());
    paint.tint.a *= object.alpha * pose.alpha;
    if (paint.tint.a <= 0) return;
    paint.flash = std::max(paint.flash, pose.flash);
    toCanvas = toCanvas * object.toParent(pose);

    const Rect reach = toCanvas.bounds(object.area());
    if (const auto* image = dynamic_cast<const ui::Image*>(&object)) {
        if (reach.overlaps(paint.clip)) collectImage(*image, toCanvas, paint);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(&object)) {
        if (reach.overlaps(paint.clip) && !text->text.empty()) collectText(*text, toCanvas, paint);
    }
    // Clipping starts after the object's own picture was collected and so binds its children
    // alone. They are visited even if the object lies outside the clip, since they may reach back
    // into it.
    if (object.clips) paint.clip = paint.clip.within(reach);
    for (const auto& child : object.children()) collect(*child, toCanvas, paint);
}

// The caller must have spelled key_ first. `make` runs only on a miss. The map leaves its elements
// in place as it grows, so pointers held by earlier strokes stay good.
const Renderer::Cached& Renderer::cached(auto make) {
    auto entry = cache_.find(key_);
    if (entry == cache_.end()) {
        entry = cache_.emplace(key_, make()).first;
        cachedBytes_ += entry->second.bitmap.bytes();
    }
    entry->second.lastDrawn = drawCount_;
    return entry->second;
}

void Renderer::collectImage(const ui::Image& image, const Affine& toCanvas, Paint paint) {
    paint.tint = image.color.withAlpha(image.color.a * paint.tint.a);
    // A fill of 0.25 on an image 200 wide leaves the left 50 visible; the bitmap itself stays the
    // same.
    if (image.fillAmount < 1) {
        paint.clip =
            paint.clip.within(toCanvas.bounds({0, 0, image.box.w * std::max(image.fillAmount, 0.F), image.box.h}));
    }
    const int width = wholePixels(image.box.w * zoom_);
    const int height = wholePixels(image.box.h * zoom_);
    // A plate with nothing but a fill needs no bitmap: its area becomes the clip and the product
    // of both colours the tint.
    if (image.plate && *image.plate == ui::Plate{image.plate->fill}) {
        const auto& [r, g, b, a] = image.plate->fill;
        paint.tint = {r * paint.tint.r, g * paint.tint.g, b * paint.tint.b, a * paint.tint.a};
        paint.clip = paint.clip.within(toCanvas.bounds(image.area()));
        strokes_.push_back({nullptr, {}, paint});
    } else if (image.plate) {
        const ui::Plate& plate = *image.plate;
        spell(key_, "", plate.fill, plate.radius, plate.outline, plate.outlineColor, plate.lip, plate.gloss, width,
              height);
        add(cached([&] { return Cached{rasterise(plate, width, height, zoom_), {}}; }), toCanvas, paint);
    } else if (!image.sprite.empty()) {
        spell(key_, image.sprite, width, height);
        const auto centred = [&] {
            // A backdrop gets pixels to spare, so that rounding leaves no seam beside it.
            const bool backdrop = image.box == kScreen;
            Bitmap bitmap = rasterise(image.sprite, width + (backdrop ? 3 : 0), height + (backdrop ? 5 : 0));
            // Whole pixels of margin, so that the picture stays sharp.
            const int left = (width - bitmap.width()) / 2;
            // Halving drops the fraction, so a bitmap 3 wider and 5 taller than the image starts
            // at -1 and -2 pixels.
            const int top = (height - bitmap.height()) / 2;
            const platform::Vec2 corner{static_cast<float>(left) / zoom_, static_cast<float>(top) / zoom_};
            return Cached{std::move(bitmap), corner};
        };
        add(cached(centred), toCanvas, paint);
    }
}

void Renderer::collectText(const ui::Text& text, Affine toCanvas, Paint paint) {
    // The colour goes in opaque and its alpha is applied as tint below, so a fading label keeps
    // using one bitmap.
    spell(key_, text.text, text.box.w, text.box.h, text.size, text.color.withAlpha(1), text.align, text.vertical,
          text.outlined, text.wraps);
    const Cached& label = cached([&] {
        const TextLayout layout = font_.layOut(text);
        const Rect area = layout.bounds.inset(-Font::margin(layout));
        return Cached{font_.draw(layout, text, zoom_), {area.x, area.y}};
    });
    paint.tint.a *= text.color.a;
    add(label, toCanvas, paint);
    if (text.floating) {
        Affine& place = strokes_.back().place;
        // Measured after motion and by the inked part, so the empty margin around the letters may
        // still leave the screen.
        place.tx += pushInside(place.bounds(label.bitmap.inked()), static_cast<float>(canvas_.width()));
    }
}

void Renderer::add(const Cached& picture, const Affine& toCanvas, const Paint& paint) {
    // The bitmap already has the zoom in its pixels. At zoom 2, a picture 100 wide has 200 pixels;
    // the stretch by a half cancels the 2 in toCanvas, and they land one to one.
    const Affine place =
        toCanvas * Affine::shift(picture.corner.x, picture.corner.y) * Affine::stretch(1 / zoom_, 1 / zoom_);
    strokes_.push_back({&picture.bitmap, place, paint});
}

bool Renderer::coversCanvas(const Stroke& stroke) const {
    if (stroke.paint.tint.a < 1) return false;
    Rect covered = stroke.paint.clip;
    if (stroke.bitmap) {
        // The bounds of a turned bitmap are larger than what it covers, so it never counts.
        if (stroke.place.b != 0) return false;
        covered = covered.within(stroke.place.bounds(stroke.bitmap->solid()));
    }
    // Clips begin as the whole canvas and are only narrowed, so size alone proves coverage. Half a
    // pixel is allowed for rounding.
    return covered.w > static_cast<float>(canvas_.width()) - 0.5F &&
           covered.h > static_cast<float>(canvas_.height()) - 0.5F;
}

void Renderer::trimCache() {
    const std::size_t room = kCachedScreens * canvas_.bytes();
    if (cachedBytes_ <= room) return;
    std::vector<decltype(cache_)::iterator> byAge;
    for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) byAge.push_back(entry);
    std::ranges::sort(byAge, {}, [](auto entry) { return entry->second.lastDrawn; });
    for (const auto entry : byAge) {
        // Trimming goes down to three quarters, so that it need not run again at once. Entries are
        // sorted by last use, so the first one from this picture means the rest are too; they stay
        // even if over the limit.
        if (cachedBytes_ <= room * 3 / 4 || entry->second.lastDrawn == drawCount_) break;
        cachedBytes_ -= entry->second.bitmap.bytes();
        cache_.erase(entry);
    }
}

}  // namespace host
