#include "SummaryClassFixture.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "text/CoreTexts.h"

using CoreTexts::Sjis;

void WriteSummaryTables(const Path& folder) {
    WriteBytes(folder.Child("MirdaA.dat"),
               Sjis("T04Q\r\n1,130\r\n2,115\r\n3,105\r\n4,95\r\n5,80\r\n6,60\r\nJOB\r\n"
                    "1,事務,0,0,0,3,0,0,0,0,0\r\n2,\"製造, 加工\",0,0,0,1,0,0,0,0,0\r\n"
                    "3,販売,0,0,0,0,0,0,0,0,0\r\n"));
    WriteBytes(folder.Child("MirdaC.dat"),
               Sjis("T04Q\r\n1,70\r\nJOB\r\n1,中事務,0,0,0,3,0,0,0,0,0\r\n"
                    "2,中製造,0,0,0,1,0,0,0,0,0\r\n3,中販売,0,0,0,0,0,0,0,0,0\r\n"));
}

std::vector<std::string> SummaryClassLines() {
    const auto q = [](const char* raw) { return std::vector<std::string>{"", "", "", raw}; };
    return {ExamineeLineOf("1", Sjis("一"), "A", q("1")),
            ExamineeLineOf("2", Sjis("二"), "A", q("2")),
            ExamineeLineOf("3", Sjis("三"), "A", q("3")),
            ExamineeLineOf("4", Sjis("四"), "A", q("4")),
            ExamineeLineOf("5", Sjis("五"), "A", q("5")),
            ExamineeLineOf("6", Sjis("六"), "C", q("1")),
            "",
            ExamineeLineOf("7", Sjis("七"), "A", q("99"))};
}
