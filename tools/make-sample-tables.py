#!/usr/bin/env python3
"""Writes the sample conversion tables data/MirdaA.dat and data/MirdaC.dat.

The numbers are made up: each section turns its raw score into a share of a normal-looking
aptitude score (an average examinee near 100, about 44 at raw 0 and 156 at the highest raw
score), so that every level from A to E occurs. The junior high school table assumes lower raw
scores for the same standing. Run it from anywhere; it rewrites both files (CP932, CR LF).
"""

import math
import pathlib

# Sections in table order: marker, highest raw score, aptitude of each value column.
SECTIONS = [
    ("T01K", 180, "K"),
    ("T02K", 90, "K"),
    ("T03P", 36, "P"),
    ("T04Q", 70, "Q"),
    ("T05P", 24, "P"),
    ("T06S", 24, "S"),
    ("T07N", 30, "N"),
    ("T08V", 40, "V"),
    ("T09GS", 28, "GS"),
    ("T10GV", 48, "GV"),
    ("T11GN", 20, "GN"),
    ("P01M", 144, "M"),
    ("P02M", 144, "M"),
    ("P03F", 50, "F"),
    ("P04F", 50, "F"),
]

# How many sections add up to each aptitude score.
SECTIONS_PER_APTITUDE = {"G": 3, "V": 2, "N": 2, "Q": 1, "S": 2, "P": 2, "K": 2, "F": 2, "M": 2}

# The 40 occupational groups, in the order of the 13 areas, with their criteria G V N Q S P K F M
# (at most 5 for G V N, 3 for Q S, 2 for P K F M).
GROUPS = [
    ("農業・園芸", [1, 0, 0, 0, 0, 1, 1, 0, 1]),
    ("林業・水産", [1, 0, 0, 0, 0, 0, 1, 0, 1]),
    ("運搬・荷役", [0, 0, 0, 0, 0, 0, 1, 0, 1]),
    ("簡易な加工", [0, 0, 0, 0, 1, 1, 1, 1, 0]),
    ("簡易な組立", [0, 0, 0, 0, 1, 1, 0, 1, 1]),
    ("包装・仕分け", [0, 0, 0, 1, 0, 1, 1, 1, 0]),
    ("機械加工", [2, 0, 1, 0, 2, 2, 0, 0, 1]),
    ("金属加工・溶接", [2, 0, 0, 0, 2, 1, 0, 0, 2]),
    ("電気機器の組立", [2, 0, 0, 1, 2, 2, 0, 2, 0]),
    ("造形・工芸", [2, 0, 0, 0, 2, 2, 0, 2, 1]),
    ("機械の保守・点検", [2, 0, 1, 0, 2, 1, 0, 1, 1]),
    ("設備・施設の管理", [2, 1, 1, 1, 1, 0, 0, 0, 0]),
    ("自動車の運転", [2, 0, 0, 0, 1, 1, 0, 0, 2]),
    ("建設機械の運転", [1, 0, 0, 0, 2, 1, 0, 0, 2]),
    ("船舶・航空機の操縦", [4, 2, 3, 0, 3, 2, 0, 0, 2]),
    ("機械・電気技術", [4, 2, 3, 0, 3, 0, 0, 0, 0]),
    ("情報処理技術", [4, 3, 3, 2, 0, 0, 0, 0, 0]),
    ("自然科学の研究", [5, 4, 4, 0, 2, 0, 0, 0, 0]),
    ("人文・社会科学", [5, 5, 3, 0, 0, 0, 0, 0, 0]),
    ("医療・保健", [4, 3, 3, 1, 1, 1, 0, 1, 0]),
    ("法務", [5, 5, 3, 2, 0, 0, 0, 0, 0]),
    ("学校教育", [4, 4, 3, 0, 0, 0, 0, 0, 0]),
    ("社会教育・指導", [3, 3, 2, 0, 0, 0, 0, 0, 0]),
    ("報道・編集", [4, 4, 2, 2, 0, 0, 0, 0, 0]),
    ("美術・デザイン", [3, 2, 0, 0, 3, 2, 0, 1, 0]),
    ("音楽・芸能", [3, 3, 0, 0, 1, 0, 0, 0, 1]),
    ("福祉相談・援助", [3, 3, 2, 1, 0, 0, 0, 0, 0]),
    ("介護・保育", [2, 2, 0, 0, 0, 0, 0, 1, 1]),
    ("福祉施設の指導", [3, 3, 1, 0, 0, 0, 0, 0, 0]),
    ("商品販売", [2, 2, 2, 1, 0, 0, 0, 0, 0]),
    ("営業・外交", [3, 3, 2, 0, 0, 0, 0, 0, 0]),
    ("飲食物調理", [1, 0, 1, 0, 1, 1, 0, 1, 1]),
    ("接客・案内", [2, 2, 1, 0, 0, 0, 0, 0, 0]),
    ("警備", [1, 1, 0, 0, 0, 1, 0, 0, 1]),
    ("消防・保安", [2, 2, 1, 0, 1, 1, 0, 0, 2]),
    ("一般事務", [2, 2, 2, 3, 0, 0, 2, 0, 0]),
    ("会計事務", [3, 2, 4, 3, 0, 0, 2, 0, 0]),
    ("情報入力・操作", [2, 2, 1, 2, 0, 0, 2, 1, 0]),
    ("受付・秘書", [3, 3, 2, 2, 0, 0, 1, 0, 0]),
    ("物品管理事務", [2, 1, 2, 2, 0, 0, 1, 0, 0]),
]

# Per table: title, share of the highest raw score an average examinee reaches, and spread.
TABLES = {
    "MirdaA.dat": ("高校以上用", 0.50, 0.18),
    "MirdaC.dat": ("中学生用", 0.42, 0.17),
}

# A comment line must stay one field: no half-width blanks or commas.
NOTICE = "見本データ：値は作りものです。実際の採点の前に正規の換算表と置き換えてください。"


def round_half_up(value):
    return int(math.floor(value + 0.5))


def converted(raw, highest, aptitude, mean_share, spread, section_number):
    # A little variety between sections, the same for both tables.
    mean = highest * (mean_share + 0.02 * ((section_number % 5) - 2))
    deviation = highest * spread
    z = max(-3.0, min(3.0, (raw - mean) / deviation))
    return round_half_up((100 + 20 * z) / SECTIONS_PER_APTITUDE[aptitude])


def table_lines(title, mean_share, spread):
    lines = [NOTICE, "換算表（" + title + "）"]
    for number, (marker, highest, aptitudes) in enumerate(SECTIONS):
        lines.append(marker)
        for raw in range(highest + 1):
            values = [
                converted(raw, highest, aptitude, mean_share, spread, number + column)
                for column, aptitude in enumerate(aptitudes)
            ]
            lines.append(",".join(str(v) for v in [raw] + values))
    lines.append("JOB")
    for number, (name, criteria) in enumerate(GROUPS, start=1):
        lines.append(",".join([str(number), name] + [str(c) for c in criteria]))
    return lines


def main():
    assert len(GROUPS) == 40
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    for file_name, (title, mean_share, spread) in TABLES.items():
        text = "".join(line + "\r\n" for line in table_lines(title, mean_share, spread))
        (data / file_name).write_bytes(text.encode("cp932"))


if __name__ == "__main__":
    main()
