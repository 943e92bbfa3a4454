/*
 * Switches skins and the Santa outfit. Each choice is saved before the display is refreshed,
 * because the refresh reads the saved state back.
 */
#include "wardrobe/outfits.hpp"

#include "combat/skins.hpp"

namespace wardrobe {
namespace {

auto& data = data코스튬script;

}  // namespace

void Costumemenu::Equipcheck() {
    showOnly(w_.checkimage, combat::wornSkinIndex());
    w_.shangimage.sprite = w_.changeimage.at(combat::wornSkinIndex());
}

void Costumemenu::Equipopen(int count) {
    w_.anim.setTrigger("open");
    Datacostume.Costumefin = count;
    Equipcheck();
    // Hiding first makes the show a fresh activation, even if the effect is still visible from an
    // earlier choice.
    w_.effect.hide();
    w_.effect.show();
}

void Costumemenu::Santa() {
    data.산타데미지 += 1;
    data.산타경험치 += 1;
    data.산타공격속도 += 1;
}

void 산타코스튬::onStart() {
    data.산타장착여부 == 1 ? 산타입기() : 산타벗기();
}

void 산타코스튬::산타장착() {
    data.산타장착여부 = 1;
    data.산타번호 = 1;
    산타입기();
}

void 산타코스튬::산타벗기() {
    w_.산타의상.hide();
    data.산타장착여부 = 0;
    산타복내용();
}

// This does not set the worn flag: 산타장착 sets it beforehand, and onStart has already found it to be
// 1.
void 산타코스튬::산타입기() {
    w_.산타의상.show();
    산타복내용();
}

void 산타코스튬::산타복내용() {
    w_.산타보유버튼.setActive(data.산타장착여부 != 1);
    w_.산타장착버튼.setActive(data.산타장착여부 == 1);
}

}  // namespace wardrobe
