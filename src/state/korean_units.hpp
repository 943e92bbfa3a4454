#pragma once

#include "state/prelude.hpp"

namespace state {

/// Groups of four digits with their units: "1억2345만6789". A negative value shows its lowest group alone.
std::string koreanUnits(const BigInt& value);

/// The place of the leading digit: "1만이하", "만", "십만" and so on to "백경이상".
std::string_view leadingUnit(const BigInt& value);

/// Korean-unit text of the hidden dungeon's amounts.
class 데이터변환 final : public Script {
public:
    BigInt value;
    std::string 결과;
    BigInt 히든최종;

    /// Turns `value` into `결과`, using it up.
    void 표시전환();
    void 히든몬스터hp();
    /// Works out the hidden damage of one hit into `히든최종`, and its text.
    void 히든데미지변환();
};

}  // namespace state
