#!/usr/bin/env python3
"""Writes a made-up examinee data file, large enough for measuring speed.

    tools/make-sample-class.py OUT                  # 36 examinees into OUT
    tools/make-sample-class.py --count 100000 OUT   # 100,000 examinees into OUT
    tools/make-sample-class.py --mixed ...          # ages 13 to 17: both tables in one file

Every name and score is invented. Raw scores are drawn around half of each test's highest raw
score from a fixed seed, so the file is the same on every run (CP932, CR LF).
"""

import argparse
import pathlib
import random

# Highest raw score of each raw-score entry: tests 1 to 11, apparatus 1 and 2 (three trials
# each), apparatus 3 and 4.
HIGHEST_RAW = [180, 90, 36, 70, 24, 24, 30, 40, 28, 48, 20, 48, 48, 48, 48, 48, 48, 50, 50]

COLUMN_TITLES = ("受験番号,学校名,科,年,組,氏名,ふりがな,年齢,換算表,性別,きき腕,備考,検査1,検査２,"
                 "検査３,検査４,検査５,検査６,検査７,検査８,検査９,検査１０,検査１１,器具1-1,器具1-2,"
                 "器具1-3,器具2-1,器具2-2,器具2-3,器具3,器具4")

FAMILY = [("青木", "あおき"), ("石川", "いしかわ"), ("上田", "うえだ"), ("遠藤", "えんどう"),
          ("岡本", "おかもと"), ("加藤", "かとう"), ("木村", "きむら"), ("小林", "こばやし"),
          ("斎藤", "さいとう"), ("清水", "しみず"), ("高橋", "たかはし"), ("田中", "たなか"),
          ("中村", "なかむら"), ("西田", "にしだ"), ("野口", "のぐち"), ("林", "はやし")]
GIVEN = [("葵", "あおい", "F"), ("陽菜", "ひな", "F"), ("結衣", "ゆい", "F"), ("美咲", "みさき", "F"),
         ("さくら", "さくら", "F"), ("悠真", "ゆうま", "M"), ("蓮", "れん", "M"), ("大翔", "ひろと", "M"),
         ("湊", "みなと", "M"), ("陸", "りく", "M"), ("颯太", "そうた", "M"), ("凛", "りん", "F")]


def raw_scores(rng):
    scores = []
    for highest in HIGHEST_RAW:
        value = round(rng.gauss(0.5, 0.18) * highest)
        scores.append(str(min(highest, max(0, value))))
    return scores


def examinee_line(rng, number, mixed):
    family, family_kana = rng.choice(FAMILY)
    given, given_kana, sex = rng.choice(GIVEN)
    age = rng.randint(13, 17) if mixed else 17
    grade = "3" if age in (14, 17) else str(age - 12 if age <= 14 else age - 15)
    fields = [f"{number:04d}", "みどり学園" if mixed else "県立みどり高校", "普通", grade,
              str(1 + number % 3), family + given, family_kana + given_kana, str(age),
              "C" if age <= 14 else "A", sex, "L" if number % 11 == 0 else "R", ""]
    return ",".join(fields + raw_scores(rng))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--count", type=int, default=36)
    parser.add_argument("--mixed", action="store_true")
    parser.add_argument("--seed", type=int, default=2003)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    lines = ["DataVar=1", "実施日=2003/06/12",
             "対象者=" + ("みどり学園 中高合同" if arguments.mixed else "県立みどり高校 3年"),
             "採点者=進路指導部", COLUMN_TITLES]
    lines += [examinee_line(rng, k + 1, arguments.mixed) for k in range(arguments.count)]
    pathlib.Path(arguments.output).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
