/*
 * Pays out lists of grants and extends them with potions.
 */
#include "hub/grants.hpp"

namespace hub {

void pay(const Grants& grants) {
    for (const Grant& grant : grants) grant.pay();
}

Grants withPotions(Grants grants, int each) {
    auto& data = DataController;
    for (auto* stock : {&data.공격력증가물약, &data.골드획득증가물약, &data.칼경험치획득증가물약, &data.보스처치물약,
                        &data.적생성딜레이감소물약}) {
        // A grant refers to the saved stock itself, and the stock changes only when the grant is
        // paid.
        grants.push_back({*stock, each});
    }
    return grants;
}

}  // namespace hub
