// The core's steps on made-up examinees: table loading, the line split, scoring, the export's
// lines, the commit's file write against writing the same bytes once, the working file's
// moves, deletion and merge with another writer's change, and the figures of the CLI's JSON.
#include "cli/JsonWriter.h"
#include "datafile/WorkingFile.h"
#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"
#include "scoring/Computation.h"
#include "scoring/GroupMatching.h"
#include "scoring/TableLoader.h"
#include "text/CoreTexts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string TableFolder = MIRDA_DATA_DIR;

std::vector<std::string> MadeUpExamineeLines(size_t count) {
    std::mt19937 random(14);
    std::uniform_int_distribution<int> raw(0, 60);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        ExamineeFields fields;
        fields[0] = std::to_string(100000 + i);
        fields[1] = CoreTexts::Sjis("第一中学");
        fields[5] = CoreTexts::Sjis(i % 2 == 0 ? "山田太郎" : "佐藤花子");
        fields[7] = i % 2 == 0 ? "14" : "16";
        fields[8] = i % 2 == 0 ? "C" : "A";
        for (size_t k = 0; k < RawEntryCount; ++k) {
            fields[FirstRawField + k] = std::to_string(raw(random));
        }
        lines.push_back(BuildExamineeLine(fields));
    }
    return lines;
}

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = MadeUpExamineeLines(100000);
    return lines;
}

const ConversionTable& TableA() {
    static const auto table = [] {
        auto loaded = std::make_unique<ConversionTable>();
        LoadConversionTable(*loaded, Path(TableFolder + "MirdaA.dat"));
        return loaded;
    }();
    return *table;
}

// A folder of the benchmarks' own, as a data folder is, so that the commit's look for stale
// temporary files sees what it sees there, not whatever else the system's /tmp has gathered.
class BenchFolder {
public:
    BenchFolder() {
        char name[] = "/tmp/mirda-bench-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = name;
    }
    ~BenchFolder() { rmdir(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

Path TemporaryPath(const char* name) {
    static const BenchFolder folder;
    return Path(folder.Path() + "/" + name);
}

void BM_TableLoad(benchmark::State& state) {
    auto table = std::make_unique<ConversionTable>();
    for (auto _ : state) {
        LoadConversionTable(*table, Path(TableFolder + "MirdaA.dat"));
        benchmark::DoNotOptimize(table->Cells.data());
    }
}
BENCHMARK(BM_TableLoad);

void BM_ExamineeLineSplit(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitExamineeLine(Lines()[i++ % Lines().size()]));
    }
}
BENCHMARK(BM_ExamineeLineSplit);

void BM_ScoreExaminee(benchmark::State& state) {
    ScoreSheet sheet;
    sheet.Table = TableA();
    size_t i = 0;
    for (auto _ : state) {
        ScoreExamineeRecord(sheet, ReadExamineeLine(Lines()[i++ % Lines().size()]));
        benchmark::DoNotOptimize(sheet.AptScore.data());
    }
}
BENCHMARK(BM_ScoreExaminee);

void BM_ExportLines100k(benchmark::State& state) {
    ExamineeScorer scorer(TableA());
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildExportLines(Lines(), scorer));
    }
}
BENCHMARK(BM_ExportLines100k)->Unit(benchmark::kMillisecond);

// 入力終了 on a file of 100,000 examinees: the last examinee's line changes, the file on disk is
// compared with what was last written (its bytes hashed) and the whole file rewritten. Its
// floor is writing the file's bytes once.
void BM_CommitWrite100k(benchmark::State& state) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = Lines();
    WorkingFile file;
    file.Adopt(TemporaryPath("commit.csv"), std::move(content), FileStamp{});
    const std::string versions[2] = {Lines()[0], Lines().back()};
    size_t turn = 0;
    for (auto _ : state) {
        file.Commit(versions[++turn % 2]);
        file.Save();
    }
    std::remove(file.FileName().CStr());
}
BENCHMARK(BM_CommitWrite100k)->Unit(benchmark::kMillisecond);

void BM_WriteBytesOnce100k(benchmark::State& state) {
    std::string bytes;
    for (const std::string& line : Lines()) {
        bytes += line;
        bytes += "\r\n";
    }
    const Path path = TemporaryPath("bytes.csv");
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.CStr(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
    }
    std::remove(path.CStr());
}
BENCHMARK(BM_WriteBytesOnce100k)->Unit(benchmark::kMillisecond);

// The examinee of `line` with another 所属.
std::string Changed(const std::string& line) {
    ExamineeFields fields = SplitExamineeLine(line);
    fields[1] = CoreTexts::Sjis("第二中学");
    return BuildExamineeLine(fields);
}

// A file of 100,000 examinees written at `path`, as the window reads it.
void WriteFile100k(const Path& path) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = Lines();
    WriteExamineeFile(path, content);
}

// The moves of the navigation buttons and 移動 on a file of 100,000 examinees opened from disk,
// each followed by the split of the line shown, as the window shows it.
void BM_Navigate100k(benchmark::State& state) {
    const Path path = TemporaryPath("navigate.csv");
    WriteFile100k(path);
    WorkingFile file;
    file.Open(path);
    const RecordMove moves[] = {RecordMove::First, RecordMove::Next, RecordMove::Last,
                                RecordMove::Previous};
    size_t turn = 0;
    for (auto _ : state) {
        const size_t step = turn++;
        if (step % 5 == 4) {
            file.MoveTo(static_cast<int32_t>(step * 7919 % Lines().size()));
        } else {
            file.Move(moves[step % 5]);
        }
        benchmark::DoNotOptimize(SplitExamineeLine(*file.CurrentLine()));
    }
    std::remove(path.CStr());
}
BENCHMARK(BM_Navigate100k);

// 削除 on a file of 100,000 examinees opened from disk: an examinee in the middle deleted and the
// file written. Untimed: the examinee put back, so that every round deletes from the same file.
void BM_DeleteWrite100k(benchmark::State& state) {
    const Path path = TemporaryPath("delete.csv");
    WriteFile100k(path);
    WorkingFile file;
    file.Open(path);
    const int32_t middle = file.Count() / 2;
    for (auto _ : state) {
        file.MoveTo(middle);
        const std::string line(*file.CurrentLine());
        file.DeleteCurrent();
        file.Save();
        state.PauseTiming();
        file.Move(RecordMove::New);
        file.Commit(line);
        file.Save();
        state.ResumeTiming();
    }
    std::remove(path.CStr());
}
BENCHMARK(BM_DeleteWrite100k)->Unit(benchmark::kMillisecond);

// 入力終了 on a file of 100,000 examinees that another window changed since it was read: the
// fresh file is read, the commit applied to it and the whole written. Untimed: the other
// window's change of another examinee, written.
void BM_CommitMerge100k(benchmark::State& state) {
    const Path path = TemporaryPath("merge.csv");
    WriteFile100k(path);
    WorkingFile mine;
    mine.Open(path);
    WorkingFile other;
    other.Open(path);
    const std::string theirs[2] = {Lines()[10], Changed(Lines()[10])};
    const std::string ours[2] = {Lines()[20], Changed(Lines()[20])};
    size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++turn;
        other.MoveTo(10);
        other.Commit(theirs[turn % 2]);
        other.Save();
        state.ResumeTiming();
        mine.MoveTo(20);
        mine.Commit(ours[turn % 2]);
        mine.Save();
    }
    std::remove(path.CStr());
}
BENCHMARK(BM_CommitMerge100k)->Unit(benchmark::kMillisecond);

// The numbers of 100,000 examinees as `mirda-cli score` writes them (record, five arrays of
// scores and levels, the total and the 40 judgements), into a writer flushed to /dev/null in
// the command's blocks.
void BM_JsonFigures100k(benchmark::State& state) {
    std::vector<ScoreSheet> sheets(1000);
    for (size_t i = 0; i < sheets.size(); ++i) {
        sheets[i].Table = TableA();
        ScoreExamineeRecord(sheets[i], ReadExamineeLine(Lines()[i]));
    }
    const GroupJudge judge(TableA().Jobs);
    std::FILE* devNull = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        JsonWriter json;
        json.BeginObject().Key("examinees").BeginLinedArray();
        for (size_t record = 1; record <= 100000; ++record) {
            const ScoreSheet& sheet = sheets[record % sheets.size()];
            json.BeginObject().Key("record").Integer(static_cast<int64_t>(record));
            json.Key("converted").Integers(sheet.ConvScore);
            json.Key("aptitude").Integers(sheet.AptScore);
            json.Key("adjusted").Integers(sheet.AdjScore);
            json.Key("aptitude_level").Integers(sheet.AptLevel);
            json.Key("adjusted_level").Integers(sheet.AdjLevel);
            json.Key("total").Integer(TotalAdjustedScore(sheet));
            const auto judgements = judge.Judge(sheet.AptLevel, sheet.AdjLevel);
            std::array<int, JobCount> codes{};
            std::transform(judgements.begin(), judgements.end(), codes.begin(),
                           [](GroupMatch match) { return static_cast<int>(match); });
            json.Key("groups").Integers(codes);
            json.EndObject();
            if (json.Size() >= (size_t{64} << 10)) {
                json.FlushTo(devNull);
            }
        }
        json.EndArray().EndObject();
        json.FlushTo(devNull);
    }
    std::fclose(devNull);
}
BENCHMARK(BM_JsonFigures100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
