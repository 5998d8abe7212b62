#pragma once

#include "text/LineSpan.h"
#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The record of which examinees of a data file were verified (keyed twice and resolved) and
// when. It lives beside the data file, never inside it (other programs read the data file, whose
// format stays as it is): for "名簿.csv" the file "名簿.csv.照合記録.txt", CP932 with CR LF like
// every file of the program, one line per verified examinee after a few comment lines ("#"):
//
//     受験番号,照合日時,行のハッシュ,氏名
//     1001,"2026/12/20 10:31:05",3f2a9c0d1b2e4f56,"山田 太郎"
//
// An examinee counts as verified while its line is byte for byte the one that was verified (the
// hash, XXH3 of the examinee line's bytes, decides): an examinee changed after verification
// counts as unverified again. The number and the name are there for people.
class VerificationRecord {
public:
    // The record's file beside `dataFile`.
    static Path PathBeside(const Path& dataFile);

    // The record beside `dataFile`, or nothing when there is none. Lines that are not records
    // (edited by hand) are passed over. Throws MirdaError "ファイル %s は開けません" when the
    // file is there but cannot be read.
    static std::optional<VerificationRecord> ReadBeside(const Path& dataFile);

    // True when the examinee of `line` is recorded as verified with exactly this line.
    bool IsVerified(std::string_view line) const;

    // How many of `lines` are verified.
    int32_t CountVerified(LineSpan lines) const;

    // Records the examinee of `line` as verified at `when` ("yyyy/mm/dd hh:mm:ss").
    void Verify(std::string_view line, const std::string& when);

    // Writes the record beside `dataFile` atomically (as every file of the program), keeping only
    // the examinees of `lines` that are verified, in their order; throws the AtomicFile errors.
    void WriteBeside(const Path& dataFile, LineSpan lines) const;

    // The record's text as WriteBeside writes it (its lines, without line ends). Pure.
    std::vector<std::string> RecordLines(const Path& dataFile, LineSpan lines) const;

    // Takes the record's lines apart, as ReadBeside does with the file's.
    static VerificationRecord FromLines(const std::vector<std::string>& lines);

private:
    struct Entry {
        std::string Number; // 受験番号 (CP932)
        std::string When;
        uint64_t LineHash = 0;
        std::string Name; // 氏名, for people
    };
    const Entry* Find(std::string_view line) const;

    std::unordered_map<uint64_t, Entry> entries_; // by LineHash
};

// The local time now as the record writes it: "yyyy/mm/dd hh:mm:ss".
std::string VerificationTimeNow();
