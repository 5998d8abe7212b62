/*
 * Compares the lines as views, so a span of strings can equal a span of views holding the same
 * bytes.
 */
#include "text/LineSpan.h"

bool operator==(const LineSpan& first, const LineSpan& second) {
    if (first.size() != second.size()) {
        return false;
    }
    for (size_t k = 0; k < first.size(); ++k) {
        if (first[k] != second[k]) {
            return false;
        }
    }
    return true;
}

bool operator!=(const LineSpan& first, const LineSpan& second) {
    return !(first == second);
}
