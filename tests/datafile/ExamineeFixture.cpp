#include "ExamineeFixture.h"

#include "datafile/format/ExamineeLine.h"

std::string ExamineeLineOf(const std::string& number, const std::string& name,
                           const char* tableCode, const std::vector<std::string>& raw) {
    ExamineeFields fields;
    fields[0] = number;
    fields[5] = name;
    fields[8] = tableCode;
    for (size_t k = 0; k < raw.size(); ++k) {
        fields[FirstRawField + k] = raw[k];
    }
    return BuildExamineeLine(fields);
}
