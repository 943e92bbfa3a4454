/*
 * Fills the boss-object sheet with a scrolling grid of objects that are used up one at a time,
 * plus a help dialog. The script is attached first because each tile's tap calls it with the
 * tile's kind. Each tile then refreshes from the saved counts, so a use shows up without any call
 * back from the script.
 */
#include "growth/boss_objects.hpp"

#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"

namespace scenes::field {
namespace {

// Indexed by kind - 1, so the order must follow art::bossObject. A plain array has no bounds
// check, and the list must have a name for each kind up to its last.
constexpr const char* kNames[]{"송곳니", "뿔",   "발톱", "깃털",      "날개",   "진주조개", "투구",
                               "부적",   "알",   "열쇠", "등불",      "마법서", "반지",     "모래시계",
                               "수정구", "성배", "왕홀", "불꽃 심장", "왕관",   "별의 보석"};
// Indexed by the stat that BossObjectGain::of returns; the order here must match it.
constexpr const char* kStats[]{"공격력", "더블어택", "치명타"};

void addTile(Object& tiles, int kind, growth::오브젝트사용& script) {
    ui::Image& tile = card(tiles, cell({0, 0, 158, 206}, kind - 1, 4, 7));
    makePressable(tile);
    tile.onTap({fmt::format("오브젝트사용.사용브젝트{}", kind), [&script, kind] { script.사용브젝트(kind); }});
    ui::Image& art = picture(tile, {34, 8, 90, 90}, art::bossObject(kind));
    label(tile, {6, 98, 146, 30}, kNames[kind - 1], style::heading.sized(24));
    const auto [stat, gain] = growth::BossObjectGain::of(kind);
    label(tile, {6, 128, 146, 28}, fmt::format("{} +{}", kStats[stat], gain), style::note);
    Object& pill = card(tile, {10, 160, 138, 34}, plate::well);
    ui::Text& count = label(pill, {6, 0, 126, 34}, "", style::small);
    // The kind is copied because it is a parameter that ends with this call. The other captures
    // refer to objects in the scene, not to locals.
    tile.refresh = [&, kind] {
        const BigInt owned = DataController.보스오브젝트[kind];
        // The cap keeps the text short: 99,999 is still written in full, and 100,000 becomes
        // "99,999+".
        count.text = owned > 99'999 ? "99,999+" : number::n0(owned) + "개";
        count.color = owned > 0 ? color::done : color::secondary;
        art.color = Color::grey(owned > 0 ? 1 : 0.45F);
        tile.plate->outlineColor = owned > 0 ? color::gold : color::ink;
    };
}

void addGuide(const Sheet& sheet) {
    Button& opener = button(sheet.head, {482, 0, kTouch, kTouch}, "", Look::quiet, "icons/info");
    const Dialog guide = simpleDialog(sheet.root.scene(), opener, "보스 오브젝트", 320);
    // The kinds pick the sample pictures, while place counts 0 to 3 to set them side by side.
    for (int place = 0; const int kind : {1, 9, 14, 19}) {
        picture(guide.body, cell({56, 0, 120, 120}, place++, 4, 16), art::bossObject(kind));
    }
    label(guide.body, {0, 136, 640, 180},
          "스테이지마다 다른 오브젝트가 하나씩 있어요.\n그 스테이지의 몬스터와 보스가 아주 드물게 떨어뜨려요.\n"
          "사용하면 한 개가 사라지고 데미지가 올라요.",
          style::body.wrapping());
}

}  // namespace

void fillBossObjects(const Sheet& sheet) {
    Scene& scene = sheet.root.scene();
    auto& script = scene.attach<growth::오브젝트사용>(
        {sound(scene, "sounds/purchase"), popup("오브젝트를 사용했습니다", "icons/damage")});
    label(sheet.body, {6, 0, 656, 32}, "가진 오브젝트를 누르면 하나씩 사용해요", style::note.left());
    // The list starts 38 units down to clear the note and is shortened by the same amount, so it
    // ends at the sheet's lower edge.
    ui::ScrollList& tiles = list(sheet.body, {0, 38, kSheetBody.w, kSheetBody.h - 38});
    for (int kind = 1; kind <= art::bossObject.last; ++kind) addTile(tiles.content(), kind, script);
    addGuide(sheet);
}

}  // namespace scenes::field
