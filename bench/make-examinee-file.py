#!/usr/bin/env python3
"""Writes a made-up examinee data file (CP932, CR LF) for the benchmarks.

    bench/make-examinee-file.py OUT.csv [COUNT]

COUNT examinees (default 100000), alternating between the junior high school table ("C") and
the high school table ("A"), with raw scores drawn from a fixed seed, so every run writes the
same bytes.
"""
import random
import sys

HEADER = [
    "DataVar=1",
    "実施日=2003/02/14",
    "対象者=第一中学 3年",
    "採点者=山田",
    "受験番号,学校名,科,年,組,氏名,ふりがな,年齢,換算表,性別,きき腕,備考,検査1,検査２,"
    "検査３,検査４,検査５,検査６,検査７,検査８,検査９,検査１０,検査１１,器具1-1,器具1-2,"
    "器具1-3,器具2-1,器具2-2,器具2-3,器具3,器具4",
]
FAMILY = ["山田", "佐藤", "鈴木", "高橋", "田中", "渡辺"]
GIVEN = ["太郎", "花子", "一郎", "葵", "翔", "美咲"]
RAW_MAXIMA = [180, 40, 50, 60, 70, 60, 60, 60, 50, 40, 40, 20, 20, 20, 20, 20, 20, 80, 80]


def examinee_line(rng, index):
    junior = index % 2 == 0
    name = rng.choice(FAMILY) + rng.choice(GIVEN)
    raw = [str(rng.randint(0, top)) for top in RAW_MAXIMA]
    fields = [
        "%06d" % (index + 1), "第一中学", "普通", "3", str(index % 9 + 1), name, "やまだ",
        "14" if junior else "16", "C" if junior else "A", rng.choice("MF"), rng.choice("RL"), "",
    ] + raw
    return ",".join(fields)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 100000
    rng = random.Random(14)
    lines = HEADER + [examinee_line(rng, index) for index in range(count)]
    with open(sys.argv[1], "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp932"))


if __name__ == "__main__":
    main()
