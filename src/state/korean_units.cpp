/*
 * Turns large amounts into Korean text, either in full by groups of four digits or as the place of
 * the leading digit alone. The converter class puts an amount into `value`, then has 표시전환 turn it
 * into `결과`.
 */
#include "state/korean_units.hpp"

#include <algorithm>

#include "state/multipliers.hpp"

namespace state {
namespace {

constexpr std::array<std::string_view, 40> goldarr{"",   "만", "억", "조", "경", "해", "자", "양", "가", "구",
                                                   "간", "정", "재", "극", "항", "아", "나", "불", "무", "겁",
                                                   "구", "아", "센", "스", "구", "그", "가", "나", "다", "라",
                                                   "마", "바", "사", "아", "자", "차", "카", "타", "파", "하"};

}  // namespace

std::string koreanUnits(const BigInt& value) {
    if (value < 0) return (value % 10'000).text();
    const std::string digits = value.text();
    std::string_view rest = digits;
    std::string text;
    // The last unit takes every digit that the table has no unit for.
    for (std::size_t unit = std::min((rest.size() - 1) / 4, goldarr.size() - 1); !rest.empty(); --unit) {
        // The first group takes the odd digits: 123456789 starts at unit 2 with "1", followed by
        // "2345" and "6789".
        const std::string_view group = rest.substr(0, rest.size() - 4 * unit);
        // Drops leading zeros but keeps one digit, so "0045" gives "45" and "0000" gives "0";
        // 100000000 reads "1억0만0".
        text += group.substr(std::min(group.find_first_not_of('0'), group.size() - 1));
        text += goldarr.at(unit);
        rest.remove_prefix(group.size());
    }
    return text;
}

std::string_view leadingUnit(const BigInt& value) {
    constexpr std::array<std::string_view, 16> kFromFourDigits{"1만이하", "만",   "십만", "백만",    "천만", "억",
                                                               "십억",    "백억", "천억", "조",      "십조", "백조",
                                                               "천조",    "경",   "십경", "백경이상"};
    // Lengths 4 to 19 map to the 16 names: 10,000 has 5 digits and gives "만". Shorter and longer
    // values take the first and last name.
    return kFromFourDigits.at(std::clamp<std::size_t>(value.text().size(), 4, 19) - 4);
}

void 데이터변환::표시전환() {
    결과 = koreanUnits(std::exchange(value, 0));
}

void 데이터변환::히든몬스터hp() {
    value = data히든던전.히든몬스터hp;
    표시전환();
}

void 데이터변환::히든데미지변환() {
    // 히든최종 keeps the number, since 표시전환 resets `value` to 0.
    value = 히든최종 = boostedDamage(data히든던전.히든데미지);
    표시전환();
}

}  // namespace state
