#include "graphics/GraphTexts.h"

#include "text/CoreTexts.h"

namespace {

using CoreTexts::Sjis;

template <size_t N> std::array<std::string, N> SjisAll(const std::array<const char*, N>& utf8) {
    std::array<std::string, N> texts;
    for (size_t i = 0; i < N; ++i) {
        texts[i] = Sjis(utf8[i]);
    }
    return texts;
}

void FillRecordSheetTexts(GraphTexts& t) {
    t.RecordTitle = Sjis("結　果　記　録　表");
    t.NumberStripHeading = SjisAll<3>({" 検", " 査", " 名"});
    t.ConvertedHeading = Sjis("  換　　　　　算　　　　　点");
    t.RawHeading = Sjis("　粗　点");
    t.AptitudeScoreCaption = Sjis(" 適性能 得点");
    t.LevelCaption = Sjis(" 評 価 段 階");
    t.AdjustedLevelCaption = Sjis("(加算評価段階)");
    t.AptitudeLetters = SjisAll<9>({"Ｇ", "Ｖ", "Ｎ", "Ｑ", "Ｓ", "Ｐ", "Ｋ", "Ｆ", "Ｍ"});
    t.TestLabels = SjisAll<15>({" １", " ２", " ３", " ４", " ５", " ６", " ７", " ８", " ９",
                                "１０", "１１", "器１", "器２", "器３", "器４"});
}

void FillProfileTexts(GraphTexts& t) {
    t.LevelAxisCaption = Sjis("評価段階");
    t.AptitudeNames =
        SjisAll<9>({"知的", "言語", "数理", "書記", "空間", "形態", "共応", "指先", "手腕"});
    t.VerticalCaption = SjisAll<9>({"適", "性", "能", "プ", "ロ", "フ", "ィ", "｜", "ル"});
}

void FillAreaTexts(GraphTexts& t) {
    t.AreaNumbers =
        SjisAll<13>({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13"});
    const std::array<std::array<const char*, 4>, 13> names{{
        {"　 農林", " 林業", "", ""},
        {"　 運搬,", "加工，組", "立 の 簡", "易 技 能"},
        {"　 加工,", "組立，造", "形 の 熟", "練 技 能"},
        {"　 保守", "管理", "", ""},
        {"　 運転,", "操縦", "", ""},
        {"　 工学,", "技術", "", ""},
        {"　 学術", "研究，医", "療，法務", ""},
        {"　  教育", " 関係", "", ""},
        {"　コミュ", " ニケー", " ション", ""},
        {"　  社会", " 福祉", "", ""},
        {"　 販売,", "サービス", "", ""},
        {"　 警備,", " 保安", "", ""},
        {"　  事務", " 関係", "", ""},
    }};
    for (size_t area = 0; area < names.size(); ++area) {
        t.AreaNames[area] = SjisAll<4>(names[area]);
    }
}

void FillGroupSheetTexts(GraphTexts& t) {
    t.ResultLetters = Sjis("ＨｍＬ");
    t.CriterionBrackets = "(  )";
    t.HeadingTexts = SjisAll<5>({"職 業", "領 域", "適 性 職 業 群", "照 合", "結 果"});
    t.Legend = Sjis("照合結果　　Ｈ：基準を満たしている　　ｍ：基準をほぼ満たしている"
                    "　　Ｌ：基準を満たしていない");
    FillAreaTexts(t);
    t.GroupSheetTitle = Sjis("適 性 職 業 群 整 理 表");
    t.BoxCaptions = SjisAll<4>({"番", "号", "氏", "名"});
}

GraphTexts BuildTexts() {
    GraphTexts t;
    t.Mincho = Sjis("ＭＳ 明朝");
    t.Gothic = Sjis("ＭＳ ゴシック");
    t.ProportionalMincho = Sjis("ＭＳ Ｐ明朝");
    FillRecordSheetTexts(t);
    FillProfileTexts(t);
    FillGroupSheetTexts(t);
    t.SampleTableMark = Sjis("見本の換算表で採点");
    return t;
}

} // namespace

const GraphTexts& Texts() {
    static const GraphTexts texts = BuildTexts();
    return texts;
}
