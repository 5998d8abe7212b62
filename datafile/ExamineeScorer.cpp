#include "ExamineeScorer.h"

#include "TableLoader.h"

#include <utility>

namespace {

constexpr int NoTableItem = -1;

} // namespace

// The table the window would hold while showing each examinee in turn: it starts with the
// window's starting table and loads the other file, over the cells it holds, whenever an
// examinee's 換算表 changes the choice. A table an examinee needs that cannot be loaded is an
// error here, so that no examinee is ever scored with an empty table.
class WindowTableChoice {
public:
    WindowTableChoice(ConversionTable& table, DataSearch folders)
        : table_(table), folders_(std::move(folders)) {
        if (LoadStartingTable(table_, folders_)) {
            loadedItem_ = HighSchoolTableItem;
        }
    }

    void Choose(int item) {
        if (item != loadedItem_) {
            Load(item);
        }
    }

private:
    void Load(int item) {
        loadedItem_ = NoTableItem;
        LoadConversionTable(table_, TablePathOf(item, folders_));
        loadedItem_ = item;
    }

    ConversionTable& table_;
    DataSearch folders_;
    int loadedItem_ = NoTableItem;
};

ExamineeScorer::ExamineeScorer(const std::optional<std::string>& tablePath,
                               const DataSearch& tableFolders)
    : sheet_(std::make_unique<ScoreSheet>()) {
    if (tablePath) {
        LoadConversionTable(sheet_->Table, *tablePath);
    } else {
        choice_ = std::make_unique<WindowTableChoice>(sheet_->Table, tableFolders);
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
