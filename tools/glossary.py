#!/usr/bin/env python3
"""Writes docs/glossary.md: the game's words, and every script class with the first sentence of its comment."""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("state", "combat", "growth", "hub", "hunting", "wardrobe", "side", "bosses")
CLASS = re.compile(r"((?:^///.*\n)+)class (\w+)(?: final)? : public", re.MULTILINE)

WORDS = """
칼 sword; 도끼 axe; 데미지 damage; 치명타 critical hit; 더블어택 double attack; 확률 chance; 경험치 experience;
강화 upgrade, enhancement; 2차, 3차 second, third tier; 연속 continuous; 환생 rebirth; 유물 relic; 메테오 meteor;
보석 gem; 환생보석 rebirth gem; 보스티켓 boss ticket; 의상조각 costume piece; 보조조각 hidden-dungeon piece; 물약 potion;
사냥터 hunting ground; 자동사냥 auto-hunt; 피버 fever; 초극하드 ultra tier; 히든 hidden; 최종보스 final boss;
칭호 title; 광고 advert; 보상 reward; 선물 gift; 거래소 exchange; 펫 pet; 모자 hat; 장갑 glove; 꼬리 tail; 장착 worn;
판넬 panel; 버튼 button; 나오기 show; 숨기기 hide; 여부 a 0 or 1 flag; 시간 a timer in seconds; 횟수 a count; 저장 a stored copy
"""


def word_rows():
    for entry in WORDS.split(";"):
        korean, english = re.fullmatch(r"(.*[가-힣]) (.*)", entry.strip()).groups()
        yield f"| {korean} | {english} |"


def class_rows(folder):
    for header in sorted((ROOT / "src" / folder).glob("*.hpp")):
        for comment, name in CLASS.findall(header.read_text()):
            meaning = re.split(r"(?<=\.) ", " ".join(comment.replace("///", "").split()))[0]
            yield f"| `{name}` | {meaning} | [{header.name}](../src/{folder}/{header.name}) |"


def main():
    lines = ["# Glossary", "", "Scripts, their operations and the saved properties have Korean names."]
    lines += ["`tools/glossary.py` writes this page; the saved properties are in `src/state/properties/`."]
    lines += ["", "## Words", "", "| Korean | English |", "|---|---|", *word_rows()]
    for folder in FOLDERS:
        lines += ["", f"## {folder}", "", "| name | what it is | file |", "|---|---|---|", *class_rows(folder)]
    (ROOT / "docs" / "glossary.md").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
