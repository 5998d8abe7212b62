/*
 * Builds examinee lines and a whole data file as text, using the program's own line builder and
 * header writer so that the tests need not spell out the format.
 */
#include "ExamineeFixture.h"

#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"
#include "text/CoreTexts.h"

std::string ExamineeLineOf(const std::string& number, const std::string& name,
                           const char* tableCode, const std::vector<std::string>& raw) {
    ExamineeFields fields;
    fields[0] = number;
    fields[5] = name;
    fields[8] = tableCode;
    // A line has 31 fields and raw entries start at 12, so raw may hold at most 19 values; the
    // index is not checked.
    for (size_t k = 0; k < raw.size(); ++k) {
        fields[FirstRawField + k] = raw[k];
    }
    return BuildExamineeLine(fields);
}

std::vector<std::string> MixedLineEndsLines() {
    return {ExamineeLineOf("1", "a", "A", {"5"}), ExamineeLineOf("2", "b", "C", {"6"}),
            ExamineeLineOf("3", "c", "A", {}), "", ExamineeLineOf("4", "d", "A", {"7"})};
}

std::string MixedLineEndsFile() {
    const std::vector<std::string> lines = MixedLineEndsLines();
    std::string text;
    // The content has no examinee lines, so this yields the headers alone, each closed with CR LF.
    for (const std::string& line : ExamineeFileLines(
             {{2003, 2, 14}, CoreTexts::Sjis("二年三組"), CoreTexts::Sjis("山田"), {}})) {
        text += line + "\r\n";
    }
    return text + lines[0] + "\r\n" + lines[1] + "\n" + lines[2] + "\r" + lines[3] + "\r\n" +
           lines[4];
}
