// One field exit of the main window (store, convert, recompute, redraw the three pictures,
// repaint) with every score filled, as a clerk's exit is, beside its floor: filling the three
// pictures white and drawing their ~430 texts with QPainter. And one report page into a PDF.
#include "QuietPrompts.h"

#include "datafile/format/ExamineeLine.h"
#include "graphics/FontFaces.h"
#include "graphics/ReportPdf.h"
#include "scoring/TableLoader.h"
#include "shell/controls/EditEx.h"
#include "shell/controls/PictureBox.h"
#include "shell/mainwindow/UMain.h"
#include "text/CoreTexts.h"
#include "text/Path.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int PictureTexts = 430;

// The main window on screen, its start dialog cancelled, its settings in a folder of its own.
class ShownWindow {
public:
    ShownWindow() : form_(std::make_unique<QuietPrompts>()) {
        form_.SetSettingsFile(
            Path(QDir(folder_.path()).filePath(QStringLiteral("mirda.ini")).toStdString()));
        form_.show();
        QApplication::processEvents();
    }
    TEditEx* Field(const std::string& name) {
        return form_.findChild<TEditEx*>(QString::fromStdString(name));
    }
    // Types `text` into field `name` and leaves it.
    void Enter(const std::string& name, const QString& text) {
        TEditEx* field = Field(name);
        field->setText(text);
        emit field->Exit();
        QApplication::processEvents();
    }
    // The three pictures as they stand.
    std::array<QImage, 3> Pictures() {
        std::array<QImage, 3> pictures;
        for (int k = 0; k < 3; ++k) {
            const auto* image = form_.findChild<TImage*>(QStringLiteral("Image%1").arg(k + 1));
            pictures[static_cast<size_t>(k)] = image->Picture().copy();
        }
        return pictures;
    }

private:
    QTemporaryDir folder_;
    TForm1 form_;
};

// Raw scores of an examinee in the middle of the range, every field filled.
constexpr std::array<const char*, RawEntryCount> FilledEntries{
    "40", "16", "9", "55", "6", "12", "21", "18", "8", "14",
    "7",  "3",  "2", "2",  "1", "2",  "2",  "30", "25"};

void BM_FieldExit(benchmark::State& state) {
    ShownWindow window;
    for (size_t k = 0; k < FilledEntries.size(); ++k) {
        window.Enter("EditEx" + std::to_string(k + 1), QString::fromLatin1(FilledEntries[k]));
    }
    // The first field's raw score, low and high: a score and a level change, so every exit
    // draws the profile, the level strip and the group table again (checked here, untimed).
    const QString scores[] = {QStringLiteral("3"), QStringLiteral("40")};
    for (const QString& score : scores) {
        const std::array<QImage, 3> before = window.Pictures();
        window.Enter("EditEx1", score);
        const std::array<QImage, 3> after = window.Pictures();
        for (size_t k = 0; k < after.size(); ++k) {
            if (after[k] == before[k]) {
                state.SkipWithError("an exit left a picture as it was");
                return;
            }
        }
    }
    TEditEx* field = window.Field("EditEx1");
    int i = 0;
    for (auto _ : state) {
        field->setText(scores[i++ % 2]);
        emit field->Exit();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FieldExit)->Unit(benchmark::kMillisecond);

void BM_PicturesFloor(benchmark::State& state) {
    QImage pictures[] = {QImage(353, 141, QImage::Format_RGB32),
                         QImage(289, 24, QImage::Format_RGB32),
                         QImage(640, 950, QImage::Format_RGB32)};
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(12);
    const QString text = QStringLiteral("見本の職業");
    for (auto _ : state) {
        int drawn = 0;
        for (QImage& picture : pictures) {
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setFont(font);
            const int texts = picture.height() > 500 ? PictureTexts - 70 : 35;
            for (int k = 0; k < texts; ++k, ++drawn) {
                painter.drawText(4 + (k % 5) * 60, 12 + (k / 5) * 12 % picture.height(), text);
            }
        }
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_PicturesFloor)->Unit(benchmark::kMillisecond);

// One examinee's report page (A4 landscape, 600 dpi) into a PDF document.
void BM_ReportPage(benchmark::State& state) {
    ScoreSheet sheet;
    LoadConversionTable(sheet.Table, ProgramFolder().Child("MirdaA.dat"));
    sheet.LevelLetter = DefaultLevelLetters();
    ExamineeRecord record;
    record.Number = "000123";
    record.Name = CoreTexts::Sjis("山田太郎");
    for (size_t k = 0; k < RawEntryCount; ++k) {
        record.RawEntry[k] = std::to_string(5 + 3 * k);
    }
    ScoreExamineeRecord(sheet, record);
    uint64_t bytes = 0;
    ReportPdf pdf([&bytes](std::string_view piece) { bytes += piece.size(); },
                  QStringLiteral("bench"), QStringLiteral("bench"));
    for (auto _ : state) {
        pdf.AddPage(sheet, record.Number, record.Name);
    }
    pdf.Finish();
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_per_page"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReportPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallFaceSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
