#include "TableLoadMemo.h"

#include "TableLoader.h"

#include <algorithm>

namespace {

// A mixed file settles into two alternating tables after its first switches; a few more
// entries cover the start.
constexpr size_t MostRemembered = 8;

bool SameTable(const ConversionTable& a, const ConversionTable& b) {
    return a.Cells == b.Cells && std::equal(a.Jobs.begin(), a.Jobs.end(), b.Jobs.begin(),
                                            [](const TJob& x, const TJob& y) {
                                                return x.Criteria == y.Criteria && x.Name == y.Name;
                                            });
}

} // namespace

void TableLoadMemo::LoadOver(ConversionTable& table, const std::string& path) {
    for (const Load& load : loads_) {
        if (load.Path == path && SameTable(load.Before, table)) {
            table = load.After;
            return;
        }
    }
    Load load{path, table, {}};
    LoadConversionTable(table, path);
    load.After = table;
    if (loads_.size() == MostRemembered) {
        loads_.erase(loads_.begin());
    }
    loads_.push_back(std::move(load));
}
