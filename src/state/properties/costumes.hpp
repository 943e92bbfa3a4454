#pragma once

#include "state/saved.hpp"

namespace state {

inline constexpr int kColours = 10;
/// The word that begins a colour's keys and operations; colour k stands at k - 1.
inline constexpr std::array<const char*, kColours> kColourWords{"흰",   "빨간", "핑크", "보라", "파랑",
                                                                "하늘", "초록", "노랑", "주황", "검정"};

/// One kind of accessory in its ten colours.
struct ColourItems {
    explicit ColourItems(const std::string& kind)
        : 진짜여부(flags(kind + "진짜여부")), 장착여부(flags(kind + "장착여부")), 결제(flags(kind + "결제")) {}

    Family<int, kColours> 진짜여부;  ///< owned
    Family<int, kColours> 장착여부;  ///< worn
    Family<int, kColours> 결제;

private:
    static Family<int, kColours> flags(const std::string& ending) {
        return Family<int, kColours>([&](int colour) { return Saved<int>(kColourWords.at(colour - 1) + ending, 0); });
    }
};

/// What the hero wears over its skin.
struct Accessories {
    ColourItems 모자{"모자"};
    ColourItems 장갑{"장갑"};
    ColourItems 기본꼬리{"기본꼬리"};

    // The colour last worn or viewed; 0 bare.
    Saved<int> 모자번호{"모자번호", 0};
    Saved<int> 장갑번호{"장갑번호", 0};
    Saved<int> 기본꼬리번호{"기본꼬리번호", 0};
    Saved<int> 외뿔번호{"외뿔번호", 0};
    Saved<int> 악마꼬리번호{"악마꼬리번호", 0};

    Saved<int> 산타진짜여부{"산타진짜여부", 1};
    Saved<int> 산타장착여부{"산타장착여부", 0};
    Saved<int> 산타번호{"산타번호", 0};
    Saved<int> 산타결제{"산타결제", 0};
    Saved<int> 산타데미지{"산타데미지", 2};      ///< multiplies every hit
    Saved<int> 산타경험치{"산타경험치", 2};      ///< multiplies sword experience
    Saved<int> 산타공격속도{"산타공격속도", 5};  ///< adds to the swing speed
};

/// The five whole-body skins.
struct Skins {
    Saved<int> Costumefin{"Costumefin", 1};  ///< the one worn
    Family<int, 5> Costumebuy{"Costumebuy", 1};
    Family<int, 5> Costume{[](int skin) { return Saved<int>("Costume" + std::to_string(skin), skin == 1 ? 1 : 0); }};
};

}  // namespace state
