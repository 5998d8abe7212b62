#include "ExamineeScorer.h"

#include "TableLoader.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int NoTableItem = -1;

bool SameTable(const ConversionTable& one, const ConversionTable& other) {
    if (one.Cells != other.Cells) {
        return false;
    }
    for (size_t g = 0; g < JobCount; ++g) {
        if (one.Jobs[g].Name != other.Jobs[g].Name ||
            one.Jobs[g].Criteria != other.Jobs[g].Criteria) {
            return false;
        }
    }
    return true;
}

} // namespace

// The table the window would hold while showing each examinee in turn: it starts with the
// window's starting table and loads the other file, over the cells it holds, whenever an
// examinee's 換算表 changes the choice. A table an examinee needs that cannot be loaded is an
// error here, so that no examinee is ever scored with an empty table.
//
// Loading one file over what the other left gives the same table every time once both have
// been loaded, so each table that a load produced is kept, with the load that led to it: a
// switch back and forth between the two files reads each file only the first times.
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
    static constexpr int Untouched = -1;    // the table as construction left it
    static constexpr int PartlyLoaded = -2; // after a failed load: nothing kept applies

    // Loading file `Item` over kept table `Over` gave kept table `Result`.
    struct KnownLoad {
        int Item;
        int Over;
        int Result;
    };

    void Load(int item) {
        for (const KnownLoad& known : loads_) {
            if (known.Item == item && known.Over == current_) {
                table_ = *kept_[static_cast<size_t>(known.Result)];
                Loaded(item, known.Result);
                return;
            }
        }
        const int over = current_;
        loadedItem_ = NoTableItem;
        current_ = PartlyLoaded; // until the load succeeds
        LoadConversionTable(table_, TablePathOf(item, folders_));
        if (over == PartlyLoaded) {
            Loaded(item, PartlyLoaded);
            return;
        }
        const int result = Keep();
        loads_.push_back({item, over, result});
        Loaded(item, result);
    }

    // The index of the kept table equal to the one just loaded, kept now if there is none.
    int Keep() {
        for (size_t k = 0; k < kept_.size(); ++k) {
            if (SameTable(*kept_[k], table_)) {
                return static_cast<int>(k);
            }
        }
        kept_.push_back(std::make_unique<ConversionTable>(table_));
        return static_cast<int>(kept_.size() - 1);
    }

    void Loaded(int item, int kept) {
        loadedItem_ = item;
        current_ = kept;
    }

    ConversionTable& table_;
    DataSearch folders_;
    int loadedItem_ = NoTableItem;
    int current_ = Untouched;
    std::vector<std::unique_ptr<ConversionTable>> kept_;
    std::vector<KnownLoad> loads_;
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
