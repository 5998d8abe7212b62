#include "TableChoice.h"

#include "IntegerText.h"

int TableItemForAge(std::string_view ageText) {
    const int32_t age = ReadIntegerOr(ageText, 0);
    return age >= 1 && age <= OldestJuniorHighAge ? JuniorHighItem : HighSchoolItem;
}
