#include "datafile/class/ExamineeScorer.h"

#include "datafile/class/JudgedSheet.h"
#include "scoring/TableLoader.h"
#include "text/FieldList.h"

#include <algorithm>
#include <array>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int NoTableItem = -1;

bool SameTable(const ConversionTable& one, const ConversionTable& other) {
    if (one.Cells != other.Cells || one.Listed != other.Listed) {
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

// Adds the item of a line's 換算表 field when it is new; true once both items are there.
bool AddItem(std::vector<int>& items, std::string_view line, std::string& scratch) {
    const int item = ChoiceItemOfField(TableField, DecodeFieldAt(line, TableField, scratch));
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
    }
    return items.size() == 2;
}

} // namespace

std::vector<int> TableItemsUsed(LineSpan examineeLines) {
    std::vector<int> items;
    std::string scratch;
    for (std::string_view line : examineeLines) {
        if (AddItem(items, line, scratch)) {
            break;
        }
    }
    return items;
}

std::vector<int> TableItemsUsed(const ExamineeFileText& file) {
    std::vector<int> items;
    std::string scratch;
    TextLineCursor lines = file.ExamineeLines();
    std::string_view line;
    while (lines.Next(line)) {
        if (AddItem(items, line, scratch)) {
            break;
        }
    }
    return items;
}

// The table the window would hold while showing each examinee in turn: it starts with the
// window's starting table and loads the other file, over the cells it holds, whenever an
// examinee's 換算表 changes the choice. The files of the tables the examinees need are read and
// checked at the start, so a table that cannot be loaded stops a job before its first examinee,
// and no examinee is ever scored with an empty table.
//
// Loading one file over what the other left gives the same table every time once both have
// been loaded, so each table that a load produced is kept, with the load that led to it: a
// switch back and forth between the two files reads each file only the first times. Each kept
// table lives in a sheet of its own, which scores the examinees that use it and holds the judge
// of its groups, so a switch copies nothing and each kept table's judge is made once.
class WindowTableChoice {
public:
    // Every table of `items` is read and checked now; loads later apply the texts read here.
    WindowTableChoice(DataSearch folders, const std::vector<int>& items)
        : folders_(std::move(folders)), working_(std::make_unique<JudgedSheet>()),
          sheet_(working_.get()) {
        if (LoadStartingTable(working_->TableToChange(), folders_)) {
            loadedItem_ = HighSchoolTableItem;
        }
        for (const int item : items) {
            ReadAhead(item);
        }
    }

    // The sheet whose table serves an examinee of 換算表 item `item`.
    JudgedSheet& Choose(int item) {
        if (item != loadedItem_) {
            Load(item);
        }
        return *sheet_;
    }

    // The sheet of the table held now.
    JudgedSheet& Current() { return *sheet_; }
    const ConversionTable& Table() const { return sheet_->Table(); }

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
                sheet_ = kept_[static_cast<size_t>(known.Result)].get();
                Loaded(item, known.Result);
                return;
            }
        }
        const int over = current_;
        if (sheet_ != working_.get()) {
            working_->TableToChange() = sheet_->Table(); // a kept table is never loaded over
            sheet_ = working_.get();
        }
        loadedItem_ = NoTableItem;
        current_ = PartlyLoaded; // until the load succeeds
        ApplyConversionTableText(working_->TableToChange(), TextOf(item));
        if (over == PartlyLoaded) {
            Loaded(item, PartlyLoaded);
            return;
        }
        const int result = Keep();
        loads_.push_back({item, over, result});
        Loaded(item, result);
    }

    // The index of the kept table equal to the one just loaded, which is kept now if there is
    // none; the sheet in use becomes its.
    int Keep() {
        for (size_t k = 0; k < kept_.size(); ++k) {
            if (SameTable(kept_[k]->Table(), working_->Table())) {
                sheet_ = kept_[k].get();
                return static_cast<int>(k);
            }
        }
        kept_.push_back(std::move(working_));
        working_ = std::make_unique<JudgedSheet>();
        sheet_ = kept_.back().get();
        return static_cast<int>(kept_.size() - 1);
    }

    void Loaded(int item, int kept) {
        loadedItem_ = item;
        current_ = kept;
    }

    // Reads the table file of `item` and checks that it loads (over an empty table: a broken
    // line fails the same way over any).
    void ReadAhead(int item) {
        const size_t slot = Slot(item);
        if (!texts_[slot]) {
            std::string text = ReadConversionTableText(TablePathOf(item, folders_));
            ConversionTable trial;
            ApplyConversionTableText(trial, text);
            texts_[slot] = std::move(text);
        }
    }

    const std::string& TextOf(int item) {
        ReadAhead(item);
        return *texts_[Slot(item)];
    }

    static size_t Slot(int item) { return item == JuniorHighTableItem ? 0 : 1; }

    DataSearch folders_;
    std::unique_ptr<JudgedSheet> working_; // the table before any load is kept, or after a failure
    JudgedSheet* sheet_;                   // working_ or one of kept_
    int loadedItem_ = NoTableItem;
    int current_ = Untouched;
    std::vector<std::unique_ptr<JudgedSheet>> kept_;
    std::vector<KnownLoad> loads_;
    std::array<std::optional<std::string>, 2> texts_; // the table files' texts, by Slot
};

ExamineeScorer::ExamineeScorer(const std::optional<Path>& tablePath,
                               const std::vector<int>& tableItems, const DataSearch& tableFolders) {
    if (tablePath) {
        sheet_ = std::make_unique<JudgedSheet>();
        LoadConversionTable(sheet_->TableToChange(), *tablePath);
    } else {
        choice_ = std::make_unique<WindowTableChoice>(tableFolders, tableItems);
    }
}

ExamineeScorer::ExamineeScorer(const ConversionTable& table)
    : sheet_(std::make_unique<JudgedSheet>()) {
    sheet_->TableToChange() = table;
}

ExamineeScorer::~ExamineeScorer() = default;

const ConversionTable& ExamineeScorer::Table() const {
    return choice_ ? choice_->Table() : sheet_->Table();
}

JudgedSheet& ExamineeScorer::SheetFor(int tableItem) {
    return choice_ ? choice_->Choose(tableItem) : *sheet_;
}

const ScoreSheet& ExamineeScorer::Score(const ExamineeRecord& examinee) {
    ScoreSheet& sheet = SheetFor(examinee.TableItem).Sheet();
    ScoreExamineeRecord(sheet, examinee);
    return sheet;
}

const ScoreSheet& ExamineeScorer::Score(const ExamineeFieldViews& fields) {
    ScoreSheet& sheet = SheetFor(TableItemOfFields(fields)).Sheet();
    ScoreExamineeFields(sheet, fields);
    return sheet;
}

std::array<int32_t, AptitudeCount>
ExamineeScorer::AptitudeScores(const ExamineeFieldViews& fields) {
    return AptitudeScoresOfFields(SheetFor(TableItemOfFields(fields)).Table(), fields);
}

const GroupJudge& ExamineeScorer::Judge() {
    return (choice_ ? choice_->Current() : *sheet_).Judge();
}
