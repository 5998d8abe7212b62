#!/usr/bin/env python3
"""Writes data/sample.csv: a made-up testing occasion of a few fictitious examinees, in the data
file's own form (CP932, CR LF), so that a fresh installation has a file to open and to print.
The names are invented. Run it from anywhere; commit the script and the file together."""

from pathlib import Path

HEADER = [
    "DataVar=1",
    "実施日=2026/04/15",
    "対象者=見本高校　三年",
    "採点者=見本　採点者",
    "受験番号,学校名,科,年,組,氏名,ふりがな,年齢,換算表,性別,きき腕,備考,検査1,検査２,"
    "検査３,検査４,検査５,検査６,検査７,検査８,検査９,検査１０,検査１１,器具1-1,器具1-2,"
    "器具1-3,器具2-1,器具2-2,器具2-3,器具3,器具4",
]

# Number, name, kana, age, table (A high school and above, C junior high), sex, hand, memo,
# then the 19 raw scores: tests 1 to 11 and the apparatus tests.
EXAMINEES = [
    ("0001", "山田　花子", "やまだ　はなこ", "17", "A", "F", "R", "見本",
     [20, 16, 9, 55, 6, 12, 21, 18, 8, 14, 7, 30, 28, 3, 40, 38, 2, 30, 25]),
    ("0002", "鈴木　一郎", "すずき　いちろう", "18", "A", "M", "R", "",
     [35, 20, 14, 40, 10, 9, 15, 25, 12, 20, 10, 45, 40, 1, 44, 42, 0, 34, 31]),
    ("0003", "佐藤　美咲", "さとう　みさき", "17", "A", "F", "L", "",
     [28, 12, 18, 62, 8, 15, 18, 20, 10, 25, 9, 38, 36, 2, 36, 35, 1, 28, 27]),
    ("0004", "高橋　健太", "たかはし　けんた", "14", "C", "M", "R", "中学生用の換算表",
     [15, 10, 7, 30, 5, 8, 12, 14, 6, 11, 5, 25, 24, 4, 30, 29, 3, 22, 20]),
]


def line(fields):
    return ",".join(fields)


def main():
    lines = list(HEADER)
    for number, name, kana, age, table, sex, hand, memo, raw in EXAMINEES:
        fields = [number, "見本高校", "普通", "3", "1", name, kana, age, table, sex, hand,
                  memo] + [str(score) for score in raw]
        lines.append(line(fields))
    target = Path(__file__).resolve().parent.parent / "data" / "sample.csv"
    target.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
