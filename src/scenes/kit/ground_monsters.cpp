/*
 * Builds the templates from which the hunting grounds make their monsters, and the hidden
 * backdrops behind them. A monster is a one-picture figure with the monster script attached, and
 * the script takes its reward texts from one set that all these monsters share.
 */
#include "scenes/kit/ground_monsters.hpp"

#include "hunting/monster.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/page.hpp"

namespace kit {

hunting::MonsterTemplates groundMonsters() {
    using Monster = hunting::일반몬스터hp스테이지3;
    const auto texts = std::make_shared<const Monster::Texts>(Monster::Texts{
        .골드보상캔버스 = goldText(),
        .보석보상 = rewardText("icons/gem", color::gem, 0),
        .보스티켓보상 = rewardText("icons/ticket", color::ticket, 1),
        .의상조각보상 = rewardText("icons/costume_piece", color::rebirth, 1),
        .보스오브젝트획득캔버스 = bossObjectPopup(),
    });
    // The lambdas hold `texts` by value, so the shared set lives as long as any of the templates.
    const auto monster = [texts](ui::Sprite sprite) -> Template {
        return [texts, sprite = std::move(sprite)](Scene& scene, Vec3 at) -> Object& {
            Object& made = monsterFigure(scene, at, sprite);
            made.attach<Monster>(texts);
            return made;
        };
    };
    return {[monster](int number) { return monster(art::monster(number)); }, monster("monsters/experience")};
}

Objects fieldBackdrops(Scene& scene) {
    Objects fields;
    // Numbers start at 1, so field 1 sits at index 0.
    for (int number = 1; number <= art::field.last; ++number) fields.emplace_back(backdrop(scene, art::field(number)));
    setActive(fields, false);
    return fields;
}

}  // namespace kit
