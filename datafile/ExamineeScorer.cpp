#include "ExamineeScorer.h"

#include "TableLoadMemo.h"
#include "TableLoader.h"

#include <sys/stat.h>

#include <utility>

namespace {

constexpr const char* TableFiles[] = {"MirdaC.dat", "MirdaA.dat"}; // by 換算表 item
constexpr int NoTableItem = -1;

} // namespace

// The table the window would hold while showing each examinee in turn: it starts with
// MirdaA.dat when that exists and loads the other file, over the cells it holds, whenever an
// examinee's 換算表 changes the choice. A table an examinee needs that cannot be loaded is an
// error here, so that no examinee is ever scored with an empty table.
class WindowTableChoice {
public:
    WindowTableChoice(ConversionTable& table, std::string folder)
        : table_(table), folder_(std::move(folder)) {
        struct stat info {};
        if (stat(PathOf(1).c_str(), &info) == 0) {
            Load(1);
        }
    }

    void Choose(int item) {
        if (item != loadedItem_) {
            Load(item);
        }
    }

private:
    std::string PathOf(int item) const { return folder_ + TableFiles[item]; }

    void Load(int item) {
        loadedItem_ = NoTableItem;
        loads_.LoadOver(table_, PathOf(item));
        loadedItem_ = item;
    }

    ConversionTable& table_;
    std::string folder_;
    int loadedItem_ = NoTableItem;
    TableLoadMemo loads_; // a class that mixes both tables switches often
};

ExamineeScorer::ExamineeScorer(const std::optional<std::string>& tablePath,
                               const std::string& tableFolder)
    : sheet_(std::make_unique<ScoreSheet>()) {
    if (tablePath) {
        LoadConversionTable(sheet_->Table, *tablePath);
    } else {
        choice_ = std::make_unique<WindowTableChoice>(sheet_->Table, tableFolder);
    }
}

ExamineeScorer::~ExamineeScorer() = default;

const ScoreSheet& ExamineeScorer::Score(const ExamineeRecord& examinee) {
    if (choice_) {
        choice_->Choose(examinee.TableItem);
    }
    ScoreExamineeRecord(*sheet_, examinee);
    return *sheet_;
}
