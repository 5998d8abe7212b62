/*
 * Keeps verified examinees in a map from the hash of their line, and converts that map to and from
 * a text file beside the data file. ReadBeside goes through FromLines, Verify adds entries, and
 * WriteBeside goes through RecordLines. Lookups hash the line they are given, so a changed line
 * finds no entry without any entry having to be removed. Entries that match no current line stay
 * in memory and are left out when the record is written.
 */
#include "datafile/verify/VerificationRecord.h"

#include "datafile/format/ExamineeLine.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/io/FileStamp.h"
#include "text/CoreTexts.h"
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"
#include "text/FileRead.h"
#include "text/MirdaError.h"
#include "text/TextLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

using CoreTexts::Sjis;

constexpr const char* RecordSuffix = ".照合記録.txt"; // a file-system name: UTF-8
constexpr size_t HashDigits = 16;

// Pads with zeros to the fixed width ReadHash insists on: 255 becomes 00000000000000ff. The buffer
// has one byte more for the terminating null.
std::string HashText(uint64_t hash) {
    char digits[HashDigits + 1];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, hash);
    return digits;
}

// The check on length and digits comes first because stoull alone would accept signs, leading
// blanks and a 0x prefix, and would throw on other text. Sixteen hex digits fit 64 bits, so the
// conversion cannot overflow. Capital digits are refused.
std::optional<uint64_t> ReadHash(const std::string& text) {
    if (text.size() != HashDigits || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        })) {
        return std::nullopt;
    }
    return std::stoull(text, nullptr, 16);
}

bool FileExists(const Path& path) {
    struct stat info {};
    return stat(path.CStr(), &info) == 0;
}

} // namespace

Path VerificationRecord::PathBeside(const Path& dataFile) {
    return Path(dataFile.Bytes() + RecordSuffix);
}

std::optional<VerificationRecord> VerificationRecord::ReadBeside(const Path& dataFile) {
    const Path path = PathBeside(dataFile);
    // Asked separately, so that a missing record gives nothing while one that is there but
    // unreadable throws.
    if (!FileExists(path)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        throw MirdaError(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), PathForMessage(path)));
    }
    return FromLines(SplitTextLines(*text));
}

VerificationRecord VerificationRecord::FromLines(const std::vector<std::string>& lines) {
    VerificationRecord record;
    for (const std::string& line : lines) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string> fields = DecodeFieldList(line);
        // A usable line needs three fields with a well-formed hash in the third; the name may be
        // missing. When a hash occurs twice, the later line replaces the earlier.
        const std::optional<uint64_t> hash =
            fields.size() >= 3 ? ReadHash(fields[2]) : std::nullopt;
        if (hash) {
            record.entries_[*hash] = {fields[0], fields[1], *hash,
                                      fields.size() > 3 ? fields[3] : std::string()};
        }
    }
    return record;
}

const VerificationRecord::Entry* VerificationRecord::Find(std::string_view line) const {
    const auto found = entries_.find(ContentHash(line));
    return found == entries_.end() ? nullptr : &found->second;
}

bool VerificationRecord::IsVerified(std::string_view line) const {
    return Find(line) != nullptr;
}

int32_t VerificationRecord::CountVerified(LineSpan lines) const {
    return static_cast<int32_t>(std::count_if(
        lines.begin(), lines.end(), [this](std::string_view line) { return IsVerified(line); }));
}

void VerificationRecord::Verify(std::string_view line, const std::string& when) {
    // An examinee already verified with this very line keeps the earlier time.
    if (IsVerified(line)) {
        return;
    }
    const ExamineeFields fields = SplitExamineeLine(line);
    const uint64_t hash = ContentHash(line);
    entries_[hash] = {fields[NumberField], when, hash, fields[NameField]};
}

std::vector<std::string> VerificationRecord::RecordLines(const Path& dataFile,
                                                         LineSpan lines) const {
    std::vector<std::string> text{
        Sjis("# ミルダくん！ 照合の記録: 二人が入力して照合した受検者 (データファイル ") +
            PathForMessage(Path(std::string(dataFile.FileName()))) + ")",
        Sjis("# 受検者の行が照合のあとで変わると、その受検者は未照合に戻ります。"),
        Sjis("# 受験番号,照合日時,行のハッシュ,氏名")};
    // Follows the given lines and not the map, whose order is unspecified. Identical lines share
    // an entry and write it once for each line.
    for (std::string_view line : lines) {
        if (const Entry* entry = Find(line)) {
            text.push_back(EncodeFieldList(
                {entry->Number, entry->When, HashText(entry->LineHash), entry->Name}));
        }
    }
    return text;
}

void VerificationRecord::WriteBeside(const Path& dataFile, LineSpan lines) const {
    WriteLinesAtomically(PathBeside(dataFile), RecordLines(dataFile, lines));
}

std::string VerificationTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}
