/*
 * Builds the dialog of advert offers, one row for each buff kind and a last one for random gold,
 * and gathers references to its objects in the wiring that an advert manager is given. Building
 * comes first and needs no manager. `bind` then links the stored buttons, each with its reward
 * key, to the manager that `run` has attached. What shows that a buff is running is handed over as
 * a list, so the manager can switch it as a whole.
 */
#include "scenes/kit/advert_panel.hpp"

#include "combat/pools.hpp"
#include "scenes/kit/buff_rows.hpp"
#include "scenes/kit/motion.hpp"

namespace kit {
namespace {

using hub::BuffKind;
using hub::kBuffKinds;

// The buffs take the rows given by their enum values, and the gold row follows them, so the dialog
// is `kGoldRow + 1` rows high.
constexpr int kGoldRow = kBuffKinds.size();

/// A message over the header, which goes after a moment or at a tap. Its text's parent is the panel.
ui::Text& addMessage(Object& layer) {
    Object& sheet = card(layer, {116, 124, 488, kTouch}, {color::ink, 28, 5, color::gold});
    sheet.hide();
    sheet.motion = motion::popIn(0.15F);
    sheet.attach<combat::Justpooling>(1.5F);
    auto& closer = sheet.attach<hub::광고에러숨기기>();
    sheet.onTap(OPERATION(closer, 숨기기));
    picture(sheet, {20, 16, 64, 64}, "icons/advert");
    return label(sheet, {96, 10, 372, 76}, "", style::body.sized(30));
}

/// Stands over an offer's button while it cannot be taken again.
Object& addCover(const BuffRow& row, std::string text, Color tone) {
    Object& cover = stateBadge(row.root, row.action, std::move(text), tone);
    cover.hide();
    return cover;
}

}  // namespace

// `wiring_` has to stay the last member: `build` uses `dialog_`, fills `offers_` and sets
// `closeCover_`, and members are initialised in the order of their declaration.
AdvertPanel::AdvertPanel(Scene& scene, Object& hero, Object& line)
    : dialog_(dialog(scene, "광고 보상", (kGoldRow + 1) * kBuffRowPitch)), wiring_(build(hero, line)) {}

hub::AdvertManager::Wiring AdvertPanel::build(Object& hero, Object& line) {
    Object& clocks = buffClocks(line);
    hub::PerBuff<hub::BuffDisplay> buffs;
    for (const BuffKind kind : kBuffKinds) {
        const BuffLook& look = kBuffLooks[kind];
        const BuffRow row = buffRow(dialog_.body, static_cast<int>(kind), look.icon, look.name, "10분 동안 적용");
        addOffer(row.root, row.action, hub::kBuffRewards[kind]);
        ui::Text& clock = buffClock(clocks, look.icon, color::gem);
        Objects shown{row.running, *clock.parent()};
        // `spawnDelay` gets no cover, so its button stays in reach while that buff runs.
        if (kind != BuffKind::spawnDelay) shown.emplace_back(addCover(row, "적용중", color::done));
        // `row` ends with this pass, but its members are references, so the address taken is that
        // of the text in the dialog.
        buffs[kind] = hub::BuffDisplay({std::move(shown), &row.remaining, &clock});
    }
    const BuffRow gold = buffRow(dialog_.body, kGoldRow, "icons/random_gold", "랜덤 골드", "10,000원 ~ 99,999원");
    addOffer(gold.root, gold.action, hub::kRandomGoldReward);
    // Made with an empty text because the badge's own label serves as the clock of the gold offer,
    // as wired below.
    Object& waiting = addCover(gold, "", color::secondary);

    // In front of the overlay, since a scene's later dialogs may offer adverts too.
    Object& front = group(hero.scene().root());
    Object& loading = panel(front, platform::kScreen, {color::ink});
    loading.hide();
    picture(loading, Rect::around({360, 470}, 180, 180), "icons/advert").motion = motion::bob();
    closeCover_ = &button(loading, {210, 740, 300, 104}, "닫기", Look::main);
    ui::Text& message = addMessage(front);
    return {
        .loadingpanel = loading,
        .loadingpaneltext = label(loading, {40, 600, 640, 80}, "", style::title),
        .costompanel = *message.parent(),
        .costomtext = message,
        .광고판넬 = dialog_.root,
        .주인공 = hero,
        .골드획득텍스트 = gold.about,
        .buffs = std::move(buffs),
        .randomGold = hub::BuffDisplay({.shown = {waiting}, .clock = waiting.element<ui::Text>()}),
    };
}

void AdvertPanel::addOffer(Object& row, Rect box, std::string_view key) {
    offers_.push_back({button(row, box, "보기", Look::gem, "icons/advert"), key});
}

void AdvertPanel::bind(hub::AdvertManager& manager) const {
    closeCover_->onTap(OPERATION(manager, Loadingpanelclose));
    for (const auto& [button, key] : offers_) button.onTap(OPERATION(manager, 사냥터광고최종, key));
}

}  // namespace kit
